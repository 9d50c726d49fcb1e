# Run by cmake --install: writes the sample list with @PROGRAM@ replaced by the folder the Program
# folder is installed in. List files end every line with CR LF, whatever the checkout did.
# In: kolibraSample (the shipped list), kolibraProgram (the Program folder, relative to the prefix).
if(IS_ABSOLUTE "${kolibraProgram}")
    set(program "${kolibraProgram}")
else()
    set(program "${CMAKE_INSTALL_PREFIX}/${kolibraProgram}")
endif()
file(READ "${kolibraSample}" list)
string(REPLACE "\r" "" list "${list}")
string(REPLACE "@PROGRAM@" "${program}" list "${list}")
string(REPLACE "\n" "\r\n" list "${list}")
set(target "$ENV{DESTDIR}${program}/Eksempel.txt")
message(STATUS "Installing: ${target}")
file(WRITE "${target}" "${list}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${target}")
