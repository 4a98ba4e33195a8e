#pragma once

#include <initializer_list>
#include <string>

#include "system/file_safety/system_calls.h"

namespace arcscope {

// Refuses an output that is one of the tool's inputs: raises ToolError
// (ToolFailure::Input) saying "OUTPUT: the output would overwrite the input
// INPUT" when `output` names the very regular file (the same device and
// inode, links followed, the kernel's links to open files in /proc among
// them) that the input `input` names ("-": standard input). Anything that cannot be
// looked at, or is no regular file, is no input replaced.
void refuseOutputOverInput(const std::string& output, const std::string& input,
                           const SystemCalls& calls = SystemCalls::real());

// The same for each of a tool's `inputs` in turn, skipping the empty names
// of inputs not given; an empty `output` (standard output) refuses nothing.
void refuseOutputOverInputs(const std::string& output, std::initializer_list<std::string> inputs,
                            const SystemCalls& calls = SystemCalls::real());

}  // namespace arcscope
