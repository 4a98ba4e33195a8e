/*
 * Walks a template's text and keeps its place between calls, so that successive numbers fill
 * successive fields. writeNumber prints into the field located earlier and at once looks ahead for
 * the next one, scanning first only when none is waiting. A scan that reaches the end goes back to
 * the start for the following number.
 */
#include "program/numbers/field_template.h"

#include "system/faults/raise_fault.h"

namespace arcscope {
namespace {

constexpr int kLargestFieldPositions = 24;

int positionsOf(const NumberField& field) {
  return field.before + (field.point ? 1 : 0) + field.after;
}

}  // namespace

FieldTemplate::FieldTemplate(std::string_view text) : text_(text) {}

void FieldTemplate::writeNumber(Single value, TextSink& sink) {
  if (!located_ && !locateField(sink)) raiseFault(fault::IllegalFunctionCall);
  sink.put(formatField(value, field_));
  // Cleared before the scan, since locateField sets the flag only on success.
  located_ = false;
  // The result is ignored: meeting the template end after a number is no fault.
  locateField(sink);
}

bool FieldTemplate::locateField(TextSink& sink) {
  // The characters "+", "-", "*", "$", ",", "^", "!", "&", "\" and "_", which
  // could mean signs, fills, currency, separators, exponent or text fields,
  // are written as literals like any other: no template of this system
  // contains them.
  const std::size_t literalsStart = position_;
  while (position_ < text_.size() && !startsField(position_)) ++position_;
  if (position_ > literalsStart) {
    sink.put(text_.substr(literalsStart, position_ - literalsStart));
  }
  if (position_ == text_.size()) {
    position_ = 0;
    return false;
  }
  field_ = readField();
  // The point counts as a position, so 11 + 1 + 12 = 24 still passes.
  if (positionsOf(field_) > kLargestFieldPositions) raiseFault(fault::IllegalFunctionCall);
  located_ = true;
  return true;
}

NumberField FieldTemplate::readField() {
  NumberField field{};
  field.before = static_cast<int>(countFieldDigits());
  if (position_ < text_.size() && text_[position_] == '.') {
    field.point = true;
    ++position_;
    field.after = static_cast<int>(countFieldDigits());
  }
  return field;
}

std::size_t FieldTemplate::countFieldDigits() {
  const std::size_t start = position_;
  while (position_ < text_.size() && text_[position_] == '#') ++position_;
  return position_ - start;
}

}  // namespace arcscope
