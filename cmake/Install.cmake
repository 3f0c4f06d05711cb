# `cmake --install`: the program, its libraries and content, a desktop entry and an icon.

install(TARGETS orvale DESTINATION bin)
if(NOT ORVALE_STATIC_LAYERS)
    set(layers orvale_engine orvale_backend orvale_platform orvale_game)
    set_target_properties(orvale PROPERTIES INSTALL_RPATH $ORIGIN/../lib/orvale)
    set_target_properties(${layers} PROPERTIES INSTALL_RPATH $ORIGIN)
    install(TARGETS ${layers} DESTINATION lib/orvale)
endif()

# share/orvale is laid out like a checkout, so that the game finds its content the same way in both (see Paths.h).
install(FILES content/settings.json DESTINATION share/orvale/content)
install(DIRECTORY content/templates DESTINATION share/orvale/content)
install(DIRECTORY build/content DESTINATION share/orvale/build PATTERN ".*" EXCLUDE)
# Qt takes a template's compiled form only for the file that it was compiled from: those that the build made are made
# again for the installed templates.
install(CODE "set(root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/orvale\")
              execute_process(COMMAND \${CMAKE_COMMAND} -E env ORVALE_ROOT=\${root}
                                      $<TARGET_FILE:orvale-compile-templates> COMMAND_ERROR_IS_FATAL ANY)
              file(REMOVE \${root}/build/content/.lock)")

install(FILES build/content/sprites/app_icon.png DESTINATION share/icons/hicolor/512x512/apps RENAME org.orvale.game.png)
# The entry names the program in full, since a launcher's PATH may lack the prefix, which is known only now.
set(entry ${PROJECT_BINARY_DIR}/org.orvale.game.desktop)
install(CODE "get_filename_component(program \"\${CMAKE_INSTALL_PREFIX}/bin/orvale\" ABSOLUTE)
              configure_file(\"${PROJECT_SOURCE_DIR}/packaging/org.orvale.game.desktop.in\" \"${entry}\" @ONLY)")
install(FILES ${entry} DESTINATION share/applications)
