#pragma once

#include <string>

namespace arcscope {

// A printer byte as the text a spooler renders for the system's printer:
// the PC's characters (code page 437) in UTF-8, lines ended by LF alone
// (every carriage return is dropped, so the printer's CR LF becomes LF),
// tabs and form feeds kept.
// The other control codes, which a line printer acts on and never prints,
// are dropped. Appends to `out` what `byte` becomes, perhaps nothing.
void appendSpoolerText(unsigned char byte, std::string& out);

}  // namespace arcscope
