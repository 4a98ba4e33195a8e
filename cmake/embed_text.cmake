# Turns a text file into a C++ source that gives it as a string_view:
#   cmake -DINPUT=file -DOUTPUT=source.cpp -DFUNCTION=name -DHEADER=dir/name.h -P embed_text.cmake
file(READ ${INPUT} text)
string(FIND "${text}" ")embedded\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} holds the raw string's closing sequence")
endif()
file(WRITE ${OUTPUT}.new
     "// Made by cmake/embed_text.cmake from ${INPUT}; edit that file instead.\n"
     "#include \"${HEADER}\"\n\n"
     "namespace arcscope {\n\n"
     "std::string_view ${FUNCTION}() {\n"
     "  static constexpr char kText[] = R\"embedded(${text})embedded\";\n"
     "  return {kText, sizeof kText - 1};\n"
     "}\n\n"
     "}  // namespace arcscope\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
