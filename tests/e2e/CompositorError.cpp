// Stands between one Wayland client and the compositor, passing on everything either sends, the
// file descriptors with it; once asked to end (SIGTERM), it tells the client, as a compositor
// does, that the client made a fatal error, and the connection is over.
//   compositor-error OWN-SOCKET COMPOSITOR-SOCKET   (names in $XDG_RUNTIME_DIR)
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

volatile sig_atomic_t Asked = 0;

void Ask(int) { Asked = 1; }

sockaddr_un Address(const char* Name) {
    sockaddr_un Socket{};
    Socket.sun_family = AF_UNIX;
    std::snprintf(Socket.sun_path, sizeof Socket.sun_path, "%s/%s", std::getenv("XDG_RUNTIME_DIR"),
                  Name);
    return Socket;
}

// Passes what one end sent on to the other, with the file descriptors that came with it.
bool Pass(int From, int To) {
    char Bytes[65536];
    alignas(cmsghdr) char Control[CMSG_SPACE(sizeof(int) * 28)];
    iovec Io{Bytes, sizeof Bytes};
    msghdr Message{};
    Message.msg_iov = &Io;
    Message.msg_iovlen = 1;
    Message.msg_control = Control;
    Message.msg_controllen = sizeof Control;
    const ssize_t Got = recvmsg(From, &Message, MSG_CMSG_CLOEXEC);
    if (Got <= 0) {
        return false;
    }
    std::vector<int> Descriptors;
    for (cmsghdr* Part = CMSG_FIRSTHDR(&Message); Part; Part = CMSG_NXTHDR(&Message, Part)) {
        if (Part->cmsg_level == SOL_SOCKET && Part->cmsg_type == SCM_RIGHTS) {
            const auto Count = (Part->cmsg_len - CMSG_LEN(0)) / sizeof(int);
            const auto* First = reinterpret_cast<const int*>(CMSG_DATA(Part));
            Descriptors.insert(Descriptors.end(), First, First + Count);
        }
    }
    if (Message.msg_controllen == 0) {
        Message.msg_control = nullptr;
    }
    ssize_t Sent = 0;
    while (Sent < Got) {
        Io.iov_base = Bytes + Sent;
        Io.iov_len = static_cast<std::size_t>(Got - Sent);
        const ssize_t Now = sendmsg(To, &Message, MSG_NOSIGNAL);
        if (Now <= 0) {
            return false;
        }
        Sent += Now;
        Message.msg_control = nullptr; // the descriptors went with the first part
        Message.msg_controllen = 0;
    }
    for (const int Descriptor : Descriptors) {
        close(Descriptor);
    }
    return true;
}

// The compositor's wl_display.error event: object 1, code 1 (an invalid request), a message.
void SayFatalError(int Client) {
    const char Text[] = "the go-between ends the connection";
    const std::uint32_t Length = sizeof Text; // with its terminating zero
    const std::uint32_t Padded = (Length + 3) / 4 * 4;
    std::vector<std::uint32_t> Words{1, 0, 1, 1, Length};
    Words.resize(Words.size() + Padded / 4, 0);
    std::memcpy(&Words[5], Text, Length);
    Words[1] = static_cast<std::uint32_t>(Words.size() * 4) << 16; // size, then opcode 0
    (void)!write(Client, Words.data(), Words.size() * 4);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::getenv("XDG_RUNTIME_DIR") == nullptr) {
        std::fprintf(stderr, "usage: compositor-error OWN-SOCKET COMPOSITOR-SOCKET\n");
        return 2;
    }
    struct sigaction Action {};
    Action.sa_handler = Ask; // without SA_RESTART: the wait is cut short
    sigaction(SIGTERM, &Action, nullptr);
    const sockaddr_un Own = Address(argv[1]), Compositor = Address(argv[2]);
    const int Listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    unlink(Own.sun_path);
    if (bind(Listener, reinterpret_cast<const sockaddr*>(&Own), sizeof Own) != 0 ||
        listen(Listener, 1) != 0) {
        std::perror("compositor-error: own socket");
        return 1;
    }
    const int Client = accept4(Listener, nullptr, nullptr, SOCK_CLOEXEC);
    const int Server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (Client < 0 ||
        connect(Server, reinterpret_cast<const sockaddr*>(&Compositor), sizeof Compositor) != 0) {
        std::perror("compositor-error: connection");
        return 1;
    }
    while (!Asked) {
        pollfd Ends[2] = {{Client, POLLIN, 0}, {Server, POLLIN, 0}};
        if (poll(Ends, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return 1;
        }
        if ((Ends[0].revents && !Pass(Client, Server)) ||
            (Ends[1].revents && !Pass(Server, Client))) {
            return 1;
        }
    }
    SayFatalError(Client);
    // The client reads the error and ends; its end of the connection closes with it.
    char Rest[4096];
    while (read(Client, Rest, sizeof Rest) > 0) {
    }
    unlink(Own.sun_path);
    return 0;
}
