# Every library comes from the system; tools/packages.txt names the Debian packages.
find_package(PkgConfig REQUIRED)
pkg_check_modules(Device REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer glesv2 freetype2)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(SQLite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(ImGui REQUIRED IMPORTED_TARGET imgui)
# Its feature macros are on already, and naming them again would rule out the precompiled header.
set_property(TARGET PkgConfig::Device PROPERTY INTERFACE_COMPILE_OPTIONS "")

find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
