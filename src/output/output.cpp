#include "output/output.h"

#include <string>

#include "faults/raise_fault.h"
#include "numbers/free_format.h"
#include "output/line_rules.h"

namespace arcscope {

Output::Output(Display& display, PrinterPort& printer, FileSystem& files)
    : screen_(display), printer_(printer), files_(files) {}

void Output::openFile(std::string_view name, int number, int recordLength, FileMode) {
  if (number < 1 || number > 255 || name.empty()) raiseFault(fault::BadFileNameOrNumber);
  if (name.find('\0') != std::string_view::npos) raiseFault(fault::BadFileName);
  if (recordLength != -1 && recordLength <= 0) raiseFault(fault::IllegalFunctionCall);
  if (open_.count(number) != 0) raiseFault(fault::FileAlreadyOpen);
  for (const auto& [n, file] : open_) {
    if (file->name() == name) raiseFault(fault::FileAlreadyOpen);
  }
  open_[number] = std::make_unique<FileChannel>(files_, std::string(name));
}

void Output::selectPrinter() {
  // A printer can keep us waiting: what the screen has so far is shown first.
  screen_.display().flush();
  channel_ = OutputChannel::Printer;
}

void Output::selectFile(int number) {
  if (open_.count(number) == 0) raiseFault(fault::BadFileNameOrNumber);
  channel_ = OutputChannel::File;
  fileNumber_ = number;
}

void Output::setFieldTemplate(std::string_view text) { template_.emplace(text); }

void Output::writeText(std::string_view text, ItemEnd end) {
  if (template_ && template_->fieldLocated()) raiseFault(fault::TypeMismatch);
  LineChannel& channel = current();
  fitItem(channel, text.size());
  channel.put(text);
  finishItem(end);
}

void Output::writeNumber(Single value, ItemEnd end) {
  LineChannel& channel = current();
  if (template_) {
    // A field is written as it stands: no fit rule, only the channel's wrap.
    template_->writeNumber(value, [&channel](std::string_view text) { channel.put(text); });
  } else {
    const std::string item = formatFree(value) + ' ';
    fitItem(channel, item.size());
    channel.put(item);
  }
  finishItem(end);
}

void Output::finishItem(ItemEnd end) {
  switch (end) {
    case ItemEnd::Nothing:
      break;
    case ItemEnd::ZoneAdvance:
      zoneAdvance(current());
      break;
    case ItemEnd::LineEnd:
      current().lineEnd();
      endRequest();
      break;
  }
}

void Output::endRequest() {
  if (channel_ == OutputChannel::File) {
    FileChannel& file = *open_.at(fileNumber_);
    if (file.isDevice()) file.writeOut();
  }
  abandonRequest();
}

void Output::abandonRequest() {
  template_.reset();
  channel_ = OutputChannel::Screen;
}

void Output::closeAllFiles() {
  while (!open_.empty()) {
    // Dropped from the table first, so a failed write-out leaves nothing
    // behind to close again.
    std::unique_ptr<FileChannel> file = std::move(open_.begin()->second);
    open_.erase(open_.begin());
    file->close();
  }
  printer_.close();
}

LineChannel& Output::current() {
  switch (channel_) {
    case OutputChannel::Printer:
      return printer_;
    case OutputChannel::File:
      return *open_.at(fileNumber_);
    case OutputChannel::Screen:
      break;
  }
  return screen_;
}

}  // namespace arcscope
