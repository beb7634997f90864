# The JVM test rig: the Java stand-ins of the app's classes, compiled by javac
# at build time, and zuze_use_jvm(target) for test programs that start a
# real JVM. libjvm is linked into those test programs only; on a phone the
# VM is given to the library, which never links one.
#
# Class directories under ${CMAKE_BINARY_DIR}/java:
#   rig   the recorder and loader helpers, on the JVM's class path
#   app   the stand-ins of the app's classes (their own class loader)
#   bare  classes of the same names without methods (their own class loader)

if(NOT JAVA_JVM_LIBRARY)
  find_package(JNI REQUIRED)
endif()

# javac of the same JDK as the JVM library when there is one.
get_filename_component(_zuze_jdk_include "${JAVA_INCLUDE_PATH}" DIRECTORY)
find_program(ZUZE_JAVAC javac
  HINTS "${_zuze_jdk_include}/bin" ENV JAVA_HOME PATH_SUFFIXES bin
  REQUIRED)
get_filename_component(ZUZE_JVM_LIBRARY_DIR "${JAVA_JVM_LIBRARY}" DIRECTORY)

set(ZUZE_JAVA_SOURCE_DIR ${CMAKE_SOURCE_DIR}/tests/java)
set(ZUZE_JAVA_CLASS_DIR ${CMAKE_BINARY_DIR}/java)

# zuze_java_classes(NAME srcdir [CLASSPATH dir...])
function(zuze_java_classes name)
  cmake_parse_arguments(ARG "" "" "CLASSPATH;DEPENDS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${ZUZE_JAVA_SOURCE_DIR}/${name}/*.java)
  set(out ${ZUZE_JAVA_CLASS_DIR}/${name})
  set(stamp ${ZUZE_JAVA_CLASS_DIR}/${name}.stamp)
  set(cp_args)
  if(ARG_CLASSPATH)
    list(JOIN ARG_CLASSPATH ":" cp)
    set(cp_args -classpath ${cp})
  endif()
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
    COMMAND ${ZUZE_JAVAC} -nowarn -encoding UTF-8 --release 11 -d ${out} ${cp_args} ${srcs}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${srcs} ${ARG_DEPENDS}
    COMMENT "Compiling the Java stand-ins (${name})"
    VERBATIM)
  set(ZUZE_JAVA_STAMP_${name} ${stamp} PARENT_SCOPE)
endfunction()

zuze_java_classes(rig)
zuze_java_classes(app CLASSPATH ${ZUZE_JAVA_CLASS_DIR}/rig DEPENDS ${ZUZE_JAVA_STAMP_rig})
zuze_java_classes(bare CLASSPATH ${ZUZE_JAVA_CLASS_DIR}/rig DEPENDS ${ZUZE_JAVA_STAMP_rig})
add_custom_target(zuze_java_classes ALL
  DEPENDS ${ZUZE_JAVA_STAMP_rig} ${ZUZE_JAVA_STAMP_app} ${ZUZE_JAVA_STAMP_bare})

# A test program that starts the JVM (tests/support/Jvm.h).
function(zuze_use_jvm target)
  target_link_libraries(${target} PRIVATE ${JAVA_JVM_LIBRARY} ${CMAKE_DL_LIBS})
  set_property(TARGET ${target} APPEND PROPERTY BUILD_RPATH ${ZUZE_JVM_LIBRARY_DIR})
  add_dependencies(${target} zuze_java_classes)
endfunction()

# A test program of the JNI entry points: Java loads the same shared game
# library the program links (cmake/Layers.cmake), so the program and the VM
# see one copy of the library's state.
function(zuze_use_jvm_with_shared_library target)
  target_compile_definitions(${target} PRIVATE ZUZE_GAME_LIBRARY="$<TARGET_FILE:zuze_game>")
  zuze_use_jvm(${target})
endfunction()
