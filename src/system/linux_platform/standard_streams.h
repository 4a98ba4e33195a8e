#pragma once

namespace arcscope {

// Opens each of standard input, output and error that the program was
// started without on /dev/null, so that no file the run opens later (above
// all SAT.DAT) can take descriptor 0, 1 or 2 and receive the dialogue or
// the report. False when /dev/null cannot be opened.
bool openMissingStandardStreams();

}  // namespace arcscope
