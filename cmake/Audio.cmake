# The target `audio` renders every tune and sound recipe of content/Audios/ to a WAV file in the build folder.
file(GLOB audio_sources CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/content/Audios/*.abc ${PROJECT_SOURCE_DIR}/content/Audios/*.sox)
set(render_sound ${PROJECT_SOURCE_DIR}/tools/render-sound)

set(audio_files)
foreach(source IN LISTS audio_sources)
    get_filename_component(name ${source} NAME_WE)
    set(wav ${CMAKE_BINARY_DIR}/content/Audios/${name}.wav)
    add_custom_command(OUTPUT ${wav}
                       COMMAND ${render_sound} ${source} ${wav}
                       DEPENDS ${source} ${render_sound}
                       COMMENT "Rendering sound ${name}"
                       VERBATIM)
    list(APPEND audio_files ${wav})
endforeach()
add_custom_target(audio ALL DEPENDS ${audio_files})
