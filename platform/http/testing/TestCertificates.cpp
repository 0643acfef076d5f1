#include "platform/http/testing/LoopbackServer.h"

#include <fstream>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace platform::http::testing {

namespace {

// Runs the program found on PATH with the arguments, its output thrown away; true on exit 0.
bool runQuietly(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

Result<TestCertificates> TestCertificates::create(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    const auto p = [&folder](const char* name) { return (folder / name).string(); };
    {
        std::ofstream extensions(p("server.ext"));
        extensions << "subjectAltName=IP:127.0.0.1,DNS:localhost\n"
                   << "basicConstraints=CA:FALSE\n"
                   << "extendedKeyUsage=serverAuth\n";
    }
    const std::vector<std::vector<std::string>> steps = {
        {"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
         "-nodes", "-keyout", p("ca.key"), "-out", p("ca.pem"), "-days", "2", "-subj",
         "/CN=Throwaway test authority", "-addext", "basicConstraints=critical,CA:TRUE",
         "-addext", "keyUsage=critical,keyCertSign,cRLSign"},
        {"openssl", "req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
         "-keyout", p("server.key"), "-out", p("server.csr"), "-subj", "/CN=127.0.0.1"},
        {"openssl", "x509", "-req", "-in", p("server.csr"), "-CA", p("ca.pem"), "-CAkey",
         p("ca.key"), "-CAcreateserial", "-out", p("server.pem"), "-days", "2", "-extfile",
         p("server.ext")},
    };
    for (const auto& step : steps) {
        if (!runQuietly(step))
            return Error{"openssl " + step[1] + " failed in " + folder.string()};
    }
    return TestCertificates{folder / "ca.pem", folder / "server.pem", folder / "server.key"};
}

} // namespace platform::http::testing
