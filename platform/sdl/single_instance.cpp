#include "platform/sdl/single_instance.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace sdl {

namespace {

constexpr char kRaiseRequest[] = "raise";
// What a running copy says first to whoever connects. Anyone may bind an abstract name, and a
// starting copy that deferred to a stranger holding ours would end with no window at all.
constexpr char kGreeting[] = "redizor";
// How long a starting copy waits for the greeting: a running copy answers on its next pass,
// or within a tenth of a second while its window is away.
constexpr int kGreetingWaitMs = 1000;
// A copy that connects and never writes must not pile up descriptors here.
constexpr std::size_t kMaxPending = 8;

socklen_t MakeAddress(const std::string& name, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.data(), name.size());
    // Abstract names are counted bytes, not NUL-terminated strings.
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size());
}

void CloseFd(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

// True when the peer of a connection is a process of this user that greets as a running copy.
bool GreetsAsRunningCopy(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != ::getuid()) {
        return false;
    }
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kGreetingWaitMs);
    char heard[sizeof kGreeting - 1];
    std::size_t got = 0;
    while (got < sizeof heard) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{fd, POLLIN, 0};
        int polled = left.count() > 0 ? ::poll(&ready, 1, static_cast<int>(left.count())) : 0;
        if (polled < 0 && errno == EINTR) {
            continue;
        }
        if (polled <= 0) {
            return false;  // silent
        }
        ssize_t n = ::recv(fd, heard + got, sizeof heard - got, 0);
        if (n <= 0) {
            return false;
        }
        got += static_cast<std::size_t>(n);
    }
    return std::memcmp(heard, kGreeting, sizeof heard) == 0;
}

// The display the window opens on, so that copies on two displays do not see each other.
std::string DisplayName() {
    std::string name;
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        const char* value = std::getenv(variable);
        name += std::string(value != nullptr ? value : "") + "-";
    }
    return name;
}

}  // namespace

SingleInstance::~SingleInstance() {
    StopListening();
    CloseFd(link_);
}

std::string SingleInstance::AddressName(const std::string& title) const {
    std::string name =
        std::string(1, '\0') + "redizor-" + std::to_string(::getuid()) + "-" + DisplayName();
    if (!scope_.empty()) {
        name += scope_ + "-";
    }
    name += title;
    constexpr std::size_t kMax = sizeof(sockaddr_un{}.sun_path);
    if (name.size() > kMax) {
        name.resize(kMax);
    }
    return name;
}

bool SingleInstance::Listen(const std::string& title) {
    StopListening();
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    sockaddr_un address;
    socklen_t length = MakeAddress(AddressName(title), address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(fd, 4) != 0) {
        ::close(fd);
        return false;
    }
    listener_ = fd;
    return true;
}

void SingleInstance::StopListening() {
    CloseFd(listener_);
    for (int& fd : pending_) {
        CloseFd(fd);
    }
    pending_.clear();
}

bool SingleInstance::RaiseRequested() {
    if (listener_ < 0) {
        return false;
    }
    for (;;) {
        int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            break;
        }
        if (pending_.size() == kMaxPending) {
            CloseFd(pending_.front());
            pending_.erase(pending_.begin());
        }
        // MSG_NOSIGNAL: a copy that has gone already must not take this one down with SIGPIPE.
        (void)::send(fd, kGreeting, sizeof kGreeting - 1, MSG_NOSIGNAL);
        pending_.push_back(fd);
    }
    bool raise = false;
    for (auto it = pending_.begin(); it != pending_.end();) {
        char buffer[16];
        ssize_t n = ::recv(*it, buffer, sizeof buffer, 0);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            ++it;  // connected but not written yet: look again on the next pass
            continue;
        }
        if (n >= static_cast<ssize_t>(sizeof kRaiseRequest - 1) &&
            std::memcmp(buffer, kRaiseRequest, sizeof kRaiseRequest - 1) == 0) {
            raise = true;
        }
        ::close(*it);
        it = pending_.erase(it);
    }
    return raise;
}

bool SingleInstance::ConnectToRunningCopy(const std::string& title) {
    CloseFd(link_);
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    sockaddr_un address;
    socklen_t length = MakeAddress(AddressName(title), address);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        !GreetsAsRunningCopy(fd)) {
        ::close(fd);
        return false;
    }
    link_ = fd;
    return true;
}

void SingleInstance::AskRunningCopyToRaise() {
    if (link_ < 0) {
        return;
    }
    // MSG_NOSIGNAL: a copy that has just ended must not take this one down with SIGPIPE.
    (void)::send(link_, kRaiseRequest, sizeof kRaiseRequest - 1, MSG_NOSIGNAL);
    CloseFd(link_);
}

}  // namespace sdl
