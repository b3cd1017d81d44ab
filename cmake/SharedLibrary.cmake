# libmorrowkeep.so: the whole game and its engine, for a Java host. Playing needs no JDK, so without one it is left out.

find_package(JNI QUIET COMPONENTS JVM)
if(NOT JNI_FOUND)
    return()
endif()

add_layer(engine_jni ROOT ${PROJECT_SOURCE_DIR} FOLDERS engine/jni USES engine_base JNI::JNI)

set(layers game_app game_screens game_nodes game_online game_logic game_model game_utils game_codec
    engine_jni engine_sdl engine_scene engine_net engine_base)
add_library(morrowkeep_shared SHARED Classes/InApp/Jni/Exports.cpp)
target_link_libraries(morrowkeep_shared PRIVATE ${layers})
set_target_properties(morrowkeep_shared PROPERTIES OUTPUT_NAME morrowkeep)
foreach(layer IN LISTS layers)
    set_property(TARGET morrowkeep_shared PROPERTY LINK_LIBRARY_OVERRIDE_${layer} WHOLE_ARCHIVE)
endforeach()
