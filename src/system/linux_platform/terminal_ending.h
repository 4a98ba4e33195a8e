#pragma once

namespace arcscope {

// The cursor of the terminal on which replies are drawn (the screen, or the
// typing terminal when standard output is redirected), in one place for
// every way the run leaves it: each ending (the orderly one, a fault, a
// break, a hang-up, every signal that ends or stops the program) gives the
// terminal back its own cursor shape and a visible cursor; a continue after
// a stop hides it again, as it is while the run writes (a reply shows it
// again as it is drawn afresh). The keyboard's modes (paste mode, the
// keyboard flags) are the terminal mode's to take back.

// The terminal to give the cursor back to. The descriptor is kept in a
// copy of its own, so that the cursor comes back also after its owner
// closed it; a second call replaces the first.
void registerCursorTerminal(int fd);
// The cursor given back: its own shape, visible. Async-signal-safe.
void writeEndingBytes();
// The cursor hidden again, after a continue. Async-signal-safe.
void writeResumeBytes();

}  // namespace arcscope
