cmake_minimum_required(VERSION 3.20)
# Writes OUTPUT, the page: SOURCE/page.html with its %%STYLE%%,
# %%POINTING_STYLE%%, %%MODULE%%, %%VERSION%% and %%SCRIPTS%% replaced by
# SOURCE/page.css, SOURCE/pointing.css (the phone's pointing views), the
# module's script MODULE, VERSION and the page's scripts SCRIPTS (file
# names in SOURCE, separated by commas), each a script element of its own
# in that order: a script sees the top-level names of those before it.
# Refuses a part that would end its script element early, and a page over
# 2 MiB.
file(READ ${SOURCE}/page.html page)
file(READ ${SOURCE}/page.css style)
file(READ ${SOURCE}/pointing.css pointing_style)
file(READ ${MODULE} module)
string(REPLACE "," ";" script_names "${SCRIPTS}")
# A script element ends at the first "</script", in any case, wherever it stands.
function(refuse_closing name text)
  string(TOLOWER "${text}" lower)
  string(FIND "${lower}" "</script" closing)
  if(NOT closing EQUAL -1)
    message(FATAL_ERROR "${name} holds </script and cannot be folded into the page")
  endif()
endfunction()
refuse_closing(${MODULE} "${module}")
set(scripts "")
foreach(name IN LISTS script_names)
  file(READ ${SOURCE}/${name} script)
  refuse_closing(${name} "${script}")
  string(APPEND scripts "<script>\n${script}\n</script>\n")
endforeach()
string(REGEX REPLACE "\n$" "" scripts "${scripts}")
string(REPLACE "%%STYLE%%" "${style}" page "${page}")
string(REPLACE "%%POINTING_STYLE%%" "${pointing_style}" page "${page}")
string(REPLACE "%%VERSION%%" "${VERSION}" page "${page}")
string(REPLACE "%%MODULE%%" "${module}" page "${page}")
string(REPLACE "%%SCRIPTS%%" "${scripts}" page "${page}")
# The whole page, every part folded in.
string(LENGTH "${page}" size)
if(size GREATER 2097152)
  message(FATAL_ERROR "the page is ${size} bytes, more than 2 MiB")
endif()
file(WRITE ${OUTPUT} "${page}")
