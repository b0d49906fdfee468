# lld links the layers and the two hundred test executables several times
# faster than the default linker; without it the default one is used.
option(MORVANE_LLD "Link with lld when it is installed" ON)
if(MORVANE_LLD)
  find_program(MORVANE_LLD_PROGRAM ld.lld)
  if(MORVANE_LLD_PROGRAM)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
