#pragma once
// The bytes of a value text by syntax code, and parts cut out of them, for the
// controls that show bits, bytes or small fields of a value. The layouts are
// this codec's own, not the wire encoding.

#include <cstdint>
#include <string>

// Text to bytes. "(NULL)" gives no bytes. Raises -511 for a code it does not
// know; a calendar text the platform cannot read raises its conversion error.
std::string EncodePartialData(const std::string &text, int32_t syntax);

// The same for a text the user typed or chose in a control. An address must be
// four decimal numbers 0-255: any other non-empty text raises -518 rather than
// being cut to its numbers' low bytes. The binding marks ("(NOTDONE)", "(NULL)")
// a control may show from the device pass as before.
std::string EncodeTypedPartialData(const std::string &text, int32_t syntax);

// Four decimal numbers 0-255 of one to three digits between three dots, nothing else.
bool VtIsDottedQuad(const std::string &text);

// Bytes to text. No bytes give "(NULL)" (the empty text for a display string).
// Raises -518 when fewer bytes are present than the syntax needs, -511 for a
// code it does not know.
std::string DecodePartialData(const std::string &bytes, int32_t syntax);

// The part of the given syntax at the byte offset. No bytes give no bytes.
// Raises -519 when the part lies past the end, -511 for a code it does not know.
std::string ExtractPart(const std::string &bytes, int offset, int32_t syntax);
