#pragma once

#include <string>

/// The logged-in user. Never saved: the login and the server time fill it in.
struct UserInfo {
    std::string id = "123456";
    std::string created_at = "2022-05-18 16:18:50";  ///< Local date and time.
    bool new_user = true;
};
