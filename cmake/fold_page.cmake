cmake_minimum_required(VERSION 3.20)
# Writes OUTPUT, the page: SOURCE/page.html with its %%STYLE%%, %%SCRIPT%%,
# %%POINTING_STYLE%%, %%POINTING_SCRIPT%%, %%MODULE%% and %%VERSION%%
# replaced by SOURCE/page.css, SOURCE/page.js, SOURCE/pointing.css,
# SOURCE/pointing.js (the phone's pointing views), the module's script
# MODULE and VERSION. Refuses a page over 2 MiB.
file(READ ${SOURCE}/page.html page)
file(READ ${SOURCE}/page.css style)
file(READ ${SOURCE}/page.js script)
file(READ ${SOURCE}/pointing.css pointing_style)
file(READ ${SOURCE}/pointing.js pointing_script)
file(READ ${MODULE} module)
# A script element ends at the first "</script", wherever it stands.
foreach(part script pointing_script module)
  string(FIND "${${part}}" "</script" closing)
  if(NOT closing EQUAL -1)
    message(FATAL_ERROR "${part} holds </script and cannot be folded into the page")
  endif()
endforeach()
string(REPLACE "%%STYLE%%" "${style}" page "${page}")
string(REPLACE "%%POINTING_STYLE%%" "${pointing_style}" page "${page}")
string(REPLACE "%%VERSION%%" "${VERSION}" page "${page}")
string(REPLACE "%%MODULE%%" "${module}" page "${page}")
string(REPLACE "%%SCRIPT%%" "${script}" page "${page}")
string(REPLACE "%%POINTING_SCRIPT%%" "${pointing_script}" page "${page}")
string(LENGTH "${page}" size)
if(size GREATER 2097152)
  message(FATAL_ERROR "the page is ${size} bytes, more than 2 MiB")
endif()
file(WRITE ${OUTPUT} "${page}")
