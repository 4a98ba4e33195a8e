#pragma once

namespace arcscope {

// Where an output request goes.
enum class OutputChannel { Screen, Printer, File };

// What follows an output item.
enum class ItemEnd { Nothing, ZoneAdvance, LineEnd };

}  // namespace arcscope
