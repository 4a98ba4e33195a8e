/*
 * Routes items to the screen, the printer or the results file and applies the line rules on the
 * way. The chosen channel and the number template are the state of one request: they are set
 * before its items are written, and ending or abandoning the request clears both.
 */
#include "output/output.h"

#include <string>

#include "faults/raise_fault.h"
#include "numbers/free_format.h"
#include "output/line_rules.h"

namespace arcscope {

Output::Output(Display& display, PrinterPort& printer, FileSystem& files, Display* typing)
    : screen_(display), typing_(display, typing), printer_(printer), files_(files) {}

void Output::openFile(std::string_view name) {
  if (file_) raiseFault(fault::FileAlreadyOpen);
  if (name.empty()) raiseFault(fault::BadFileNameOrNumber);
  // System calls take the name as a C string, which a NUL inside would cut short.
  if (name.find('\0') != std::string_view::npos) raiseFault(fault::BadFileName);
  file_ = std::make_unique<FileChannel>(files_, std::string(name));
}

void Output::selectPrinter() {
  // A printer can keep us waiting: what the screen has so far is shown first.
  screen_.flush();
  channel_ = OutputChannel::Printer;
}

void Output::selectFile() {
  // Checked on selection, because current() dereferences the file without a test of its own.
  if (!file_) raiseFault(fault::BadFileNameOrNumber);
  channel_ = OutputChannel::File;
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
    // The trailing blank counts in the fit: 12.5 becomes a blank, four characters and a blank, so
    // it needs six columns.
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
      // The line end goes out first, since endRequest turns the channel back to the screen.
      current().lineEnd();
      endRequest();
      break;
  }
}

void Output::endRequest() {
  // A device gets its output as the request ends, without waiting for the close. This must precede
  // abandonRequest, which resets the channel tested here.
  if (channel_ == OutputChannel::File && file_->isDevice()) file_->writeOut();
  abandonRequest();
}

void Output::abandonRequest() {
  template_.reset();
  channel_ = OutputChannel::Screen;
}

void Output::closeAllFiles() {
  if (file_) {
    // Dropped first, so a failed write-out leaves nothing behind to close
    // again.
    std::unique_ptr<FileChannel> file = std::move(file_);
    file->close();
  }
  printer_.close();
}

LineChannel& Output::current() {
  switch (channel_) {
    case OutputChannel::Printer:
      return printer_;
    case OutputChannel::File:
      return *file_;
    case OutputChannel::Screen:
      break;
  }
  return screen_;
}

}  // namespace arcscope
