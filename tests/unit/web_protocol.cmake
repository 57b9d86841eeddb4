# The numbers the web backend and its page exchange: written into the page's script from
# their one definition, platform/web/PageProtocol.h, and nowhere else.
add_test(NAME web_protocol COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/test_web_protocol.py)
