# Two components: "runtime" is the plug-in with its development host, "rules" the package that a data type builds on.

include(CMakePackageConfigHelpers)

install(TARGETS checkZahlstellenblatt quorapi quorhost
  RUNTIME DESTINATION bin COMPONENT runtime
  LIBRARY DESTINATION lib COMPONENT runtime)

set(include_dir include/Zahlstellenblatt)
set(package_dir lib/cmake/Zahlstellenblatt)
install(TARGETS sorvikrules quorplatform EXPORT ZahlstellenblattTargets
  ARCHIVE DESTINATION lib COMPONENT rules
  INCLUDES DESTINATION ${include_dir})
install(DIRECTORY platform rules DESTINATION ${include_dir} COMPONENT rules FILES_MATCHING PATTERN "*.h")
install(EXPORT ZahlstellenblattTargets NAMESPACE Zahlstellenblatt:: DESTINATION ${package_dir} COMPONENT rules)

write_basic_package_version_file(ZahlstellenblattConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/ZahlstellenblattConfig.cmake "${PROJECT_BINARY_DIR}/ZahlstellenblattConfigVersion.cmake"
  DESTINATION ${package_dir} COMPONENT rules)
