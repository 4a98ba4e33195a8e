#pragma once

#include <string>

namespace arcscope {

// A printer byte as the text a spooler renders for the system's printer:
// the PC's characters (code page 437) in UTF-8, lines ended by LF alone
// (the printer's CR LF loses its carriage return; the printer gets no other
// CR), tabs and form feeds kept.
// The other control codes, which a line printer acts on and never prints,
// are dropped. Appends to `out` what `byte` becomes, perhaps nothing.
void appendSpoolerText(unsigned char byte, std::string& out);

}  // namespace arcscope
