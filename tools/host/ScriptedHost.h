#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/java/Host.h"

/// Stands in for the host application in tests and playtests. It records every call, and agrees, logs in, tells the
/// time and pays videos unless told otherwise. Its answers arrive at the start of the next frame.
class ScriptedHost : public engine::HostConnection {
public:
    enum class Video { Reward, Skip, Error, Throw, Silence };
    enum class Privacy { Agree, Refuse };
    enum class Login { Ok, Fail };
    enum class Time { Ok, Fail, Garbage, Silence };

    /// Connects a new scripted host to the engine, which owns it.
    static ScriptedHost& connect();

    // How requests are answered from now on. `Silence` leaves the answer to `reply`.
    Video video = Video::Reward;
    Privacy privacy = Privacy::Agree;
    Login login = Login::Ok;
    Time time = Time::Ok;

    /// Sets one of the above from words such as "video" and "skip". Throws `std::invalid_argument` naming the choices.
    void setAnswer(std::string_view topic, std::string_view answer);
    /// From now on every call of `method` throws, as if the host did not have it.
    void remove(std::string method);
    /// Calls `answer` on the callback object that came with the latest call of `method`.
    void reply(std::string_view method, std::string answer, engine::HostArguments arguments = {}) const;

    /// The calls so far, or those of one method, each written like `onEvent("Revive", "ReviveDo")`.
    std::vector<std::string> calls(std::string_view method = {}) const;

    engine::HostValue invoke(const engine::HostCall& call) override;

private:
    void answerLogin(const std::string& method);
    void answerTime(const std::string& method);
    void answerVideo(const std::string& method);

    mutable std::recursive_mutex mutex;
    std::vector<engine::HostCall> record;
    std::vector<std::string> removed;
    std::string accountCreated;  ///< Empty until the first login.
};
