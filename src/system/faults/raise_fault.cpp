/*
 * Turns a fault code into a thrown Fault that carries it.
 */
#include "system/faults/raise_fault.h"

namespace arcscope {

void raiseFault(FaultCode code) { throw Fault(code); }

}  // namespace arcscope
