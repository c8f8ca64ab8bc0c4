# The tests that run on wasm32 (32-bit size_t and pointers) under node: the engine's
# and the data layer's, with the browser's platform files. A node program has one
# thread and cannot fork, so what needs either stays on the desktop.
set(tests_dir ${CMAKE_CURRENT_LIST_DIR})

set(TAVRIN_WEB_TEST_FOLDERS "/tests/(engine/[^/]+|game/data|game/data/tables|game/content)/[^/]+\\.cpp$")

set(TAVRIN_WEB_SUPPORT_LEFT_OUT
  ${tests_dir}/support/ChildProcess.cpp     # fork and pipes
  ${tests_dir}/support/CutShort.cpp         # runs the game in a forked child
  ${tests_dir}/support/StaticWebServer.cpp  # starts Python in a child process
  ${tests_dir}/support/TestHttpServer.cpp   # serves from a thread of its own
)

set(TAVRIN_WEB_TESTS_LEFT_OUT
  ${tests_dir}/engine/app/SdlAppTest.cpp          # a window on SDL's dummy video driver, which the browser's SDL lacks
  ${tests_dir}/engine/net/HttpClientTest.cpp      # needs TestHttpServer
  ${tests_dir}/engine/resources/ResourcesTest.cpp # looks beside the program, which under node is node itself
  ${tests_dir}/engine/storage/CrashTest.cpp       # kills forked children mid-save
  ${tests_dir}/game/content/WorldLoaderTest.cpp   # needs TestHttpServer
)

# Single tests, by their ctest name (program.Suite.Test), in files that otherwise run.
set(TAVRIN_WEB_TESTS_SKIPPED
  test_engine_ui.InputField.BadTextFromThePlatformNeverReachesTheText  # the clipboard needs SDL's video driver
)
