# Copies the game's fonts from the system's font packages into the build's assets.
file(MAKE_DIRECTORY ${DEST})
set(CANDIDATES
  /usr/share/fonts/truetype/andika/Andika-Regular.ttf
  /usr/share/fonts/truetype/andika/Andika-Bold.ttf
  /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
  /usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf)
set(FOUND 0)
foreach(f ${CANDIDATES})
  if(EXISTS ${f})
    file(COPY ${f} DESTINATION ${DEST})
    math(EXPR FOUND "${FOUND}+1")
  endif()
endforeach()
if(FOUND EQUAL 0)
  message(FATAL_ERROR "No font found: install fonts-sil-andika and fonts-comfortaa")
endif()
