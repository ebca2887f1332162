/*
 * Starts the game's services and keeps them running until SIGINT or SIGTERM. The arguments become
 * options in main, and serve builds the parts in the order in which they depend on each other. The
 * web server answers on a thread of its own, while the loop at the end of serve drives the two UDP
 * services. Stop signals are blocked and the file limit is raised before that thread starts, since
 * the thread inherits the one and the web server sizes itself by the other. A failure at any step
 * is an exception, which main turns into one line on stderr and a failing exit code.
 */
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/net/udp_sockets.h"
#include "services/facilitator.h"
#include "services/master_server.h"
#include "services/options.h"
#include "services/tls.h"
#include "services/web_server.h"

namespace zul {
namespace {

namespace fs = std::filesystem;

constexpr int kWebPort = 23480;
// The sockets are polled; these are the pauses while somebody is connected, and while nobody is.
constexpr timespec kBusyPause{0, 2'000'000};
constexpr timespec kIdlePause{0, 15'000'000};

// The option wins, then XDG_DATA_HOME, then HOME. With XDG_DATA_HOME=/srv/data the result is
// /srv/data/zul-services. An empty XDG_DATA_HOME counts as unset, and without HOME the path is
// relative to the working directory.
fs::path dataFolder(const Options& options) {
  if (!options.dataFolder.empty()) return options.dataFolder;
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "zul-services";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/zul-services";
}

// Empty when it cannot be read.
std::string contentsOf(const fs::path& file) {
  // Streaming from a file that did not open only sets a failure flag on the string stream, so
  // nothing is thrown and the text stays empty.
  std::ostringstream contents;
  contents << std::ifstream(file, std::ios::binary).rdbuf();
  return contents.str();
}

// Without the option, the picture is looked up beside the executable, whatever the working
// directory, and a missing one gives an empty string. A file that the user names must start with
// the PNG signature, so an unreadable one, which comes back empty, throws.
std::string newsPicture(const Options& options) {
  if (options.pictureFile.empty()) {
    return contentsOf(fs::read_symlink("/proc/self/exe").parent_path() / "assets/pictures/menu/news.png");
  }
  std::string picture = contentsOf(options.pictureFile);
  if (!picture.starts_with("\x89PNG")) throw std::invalid_argument(options.pictureFile + " is no readable PNG file");
  return picture;
}

// Blocked before any thread starts, they reach only the main loop, which waits for them.
sigset_t blockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

// Each connection to the web service is a file, and the system's first allowance is a thousand of them.
void allowEveryFile() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

// Takes a copy, because it fills in the picture and then moves the announcement into the web
// service. Locals go in reverse order on return: the web server joins its thread before the
// service and the records that it uses are destroyed.
void serve(Options options) {
  const std::optional<Ip> address = parseIp(options.listen);
  if (!address) throw std::invalid_argument("--listen needs an IPv4 address, such as 0.0.0.0");
  options.announcement.picture = newsPicture(options);
  // Made before any port is opened, so a bad certificate stops the start early. Null means plain
  // HTTP from here on.
  const std::shared_ptr<SSL_CTX> tls =
      options.tlsCertificate.empty() ? nullptr : makeTlsContext(options.tlsCertificate, options.tlsKey);
  const sigset_t stopSignals = blockStopSignals();
  allowEveryFile();

  const std::shared_ptr<Sockets> sockets = makeUdpSockets(*address);
  MasterServer master(*sockets);
  Facilitator facilitator(*sockets);

  const fs::path folder = dataFolder(options);
  fs::create_directories(folder);
  Records records(folder / "records.db");
  WebService web(std::move(options.announcement), records);
  const WebServer webServer(web, options.listen, kWebPort, tls);

  std::printf("zul-services: serving on %s, the web service over %s, with its records in %s\n", options.listen.c_str(),
              tls ? "HTTPS" : "plain HTTP", folder.c_str());
  if (!tls) {
    std::puts(
        "zul-services: anyone on the path between a player and these services can forge the check's answers,\n"
        "  which can ban the player, name the moderator and choose the master servers; give --tls-cert and\n"
        "  --tls-key to serve HTTPS, unless every player is on this machine or a network that you trust");
  }
  // In one piece, which is what a program that starts the services waits for.
  std::fflush(stdout);
  // sigtimedwait is both the pause and the way out: it gives -1 when the pause runs out, and the
  // signal's positive number when a stop signal comes. The clock is a steady one, so setting the
  // system's time moves no deadline.
  do {
    const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
    master.update(now.count());
    facilitator.update(now.count());
  } while (sigtimedwait(&stopSignals, nullptr, master.idle() && facilitator.idle() ? &kIdlePause : &kBusyPause) < 0);
}

}  // namespace
}  // namespace zul

int main(int count, char** arguments) {
  try {
    const zul::Options options = zul::parseOptions(std::vector<std::string>(arguments + 1, arguments + count));
    if (options.help) {
      std::fputs(zul::usage().c_str(), stdout);
    } else {
      zul::serve(options);
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "zul-services: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
