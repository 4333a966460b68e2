// Where the game keeps per-user data and where it finds its shipped resources.
#pragma once

#include <string>
#include <string_view>

namespace motor {

// Per-user data directory, first found of: set_user_data_dir(), env ZARVENIK_VERI_DIZINI,
// $XDG_DATA_HOME/<name> (absolute values only, as XDG asks), ~/.local/share/<name>, where <name> is the
// program's data directory name (app_data_dir_name()).
// Resolved on every call (tests change the environment) and created with its parents if missing;
// a directory that cannot be created is reported once per path and still returned.
std::string user_data_dir();
// An empty path removes the override.
void set_user_data_dir(std::string path);
// The name of the program's own folder under the user's data directory: "zarvenik" unless a program that
// must keep its data apart set another before anything used the directory. An empty name restores it.
std::string app_data_dir_name();
void set_app_data_dir_name(std::string name);
// user_data_dir() joined with a relative name ("oyuncu_profili.json", "kayitlar/1.json").
std::string user_path(std::string_view name);

// Shipped resources: set_resource_dir(), else env ZARVENIK_KAYNAKLAR, else the build's kaynaklar/.
std::string resource_dir();
void set_resource_dir(std::string path);
std::string resource_path(std::string_view relative);

} // namespace motor
