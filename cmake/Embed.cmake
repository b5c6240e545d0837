add_executable(quorembed "${CMAKE_CURRENT_LIST_DIR}/embed.cpp")
target_link_libraries(quorembed PRIVATE ZLIB::ZLIB)

# quor_embed(<target> <NAME> <file> [COMPRESS])
# Makes the bytes of a file available to the target's sources through "embedded/<NAME>.h":
#   embedded::<NAME>          a constexpr std::string_view; with COMPRESS, a zlib stream
#   embedded::<NAME>_LENGTH   the length of the file itself
# Call it in the CMakeLists.txt that creates the target.
function(quor_embed target name file)
  cmake_parse_arguments(PARSE_ARGV 3 arg COMPRESS "" "")
  cmake_path(ABSOLUTE_PATH file)
  set(header "${QUOR_GENERATED_DIR}/embedded/${name}.h")
  file(MAKE_DIRECTORY "${QUOR_GENERATED_DIR}/embedded")
  add_custom_command(
    OUTPUT "${header}"
    COMMAND quorembed "$<IF:$<BOOL:${arg_COMPRESS}>,zlib,plain>" "${name}" "${file}" "${header}"
    DEPENDS quorembed "${file}"
    COMMENT "Embedding ${name}"
    VERBATIM)
  target_sources(${target} PRIVATE "${header}")
endfunction()
