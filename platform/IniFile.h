#pragma once
// The ini-file service: reads one value from a "[section]" / "key=value" file, or from
// such a file's text read once.

#include <cstddef>
#include <string>

// Value of key in section of the file; def when the file, the section or the key is
// missing. Section and key names are compared without regard to case; the first
// matching key wins; blanks around names and values are dropped; ";" and "#" start
// comment lines; CR LF and LF line ends. The result is cut to bufferSize - 1 characters.
std::string IniReadString(const std::string &fileName, const std::string &section,
                          const std::string &key, const std::string &def,
                          std::size_t bufferSize = 4096);

// The same, from the file's text: every key of one reading comes from that reading.
std::string IniTextReadString(const std::string &text, const std::string &section, const std::string &key,
                              const std::string &def, std::size_t bufferSize = 4096);
