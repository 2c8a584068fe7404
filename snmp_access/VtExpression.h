#pragma once
// Get and set expressions over the items of a variable list, and row filters.
// "$n" refers to item n's value. Arithmetic splits at the first occurrence of
// an operator, so chains group to the right (10-2-3 is 11); conditions compare
// texts by byte order.

#include <string>
#include <vector>

#include "snmp_access/VtSNMPVarList.h"

// Replaces every marker-and-digits reference by the item's value in evaluator
// form. Raises -512 for a "(NULL)" value, -513 for a syntax that has no number
// form (unless quote is set: then the value is put in double quotes) and for a
// reference past the last item. A replacement is not scanned again.
std::string SubstituteVars(const VtSNMPVarList &list, const std::string &text, bool quote, char marker = '$');

// Computes item i's GetExpression (direction non-zero, after a read) or
// SetExpression (zero, before a write) into its Value; no expression, no change.
void ApplyExpression(VtSNMPVarList &list, int i, int direction);

// Whether the current row passes the filter; an empty filter accepts.
bool AcceptRow(const VtSNMPVarList &list, const std::string &filter);

double EvalNumber(const std::string &text);
bool EvalCondition(const std::string &text);
bool EvalComparison(const std::string &text);
// Index of the first operator of the list found in the text, with the texts
// left and right of its first occurrence; -1 (left and right unchanged) when
// none occurs.
int SplitAtOperator(const std::vector<std::string> &operators, const std::string &text, std::string &left,
                    std::string &right);
// The text between a leading and a trailing double quote, else the text.
std::string Unquote(const std::string &text);
