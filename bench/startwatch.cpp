// Starts a program and tells, as the X server sees it, how long after the start its windows first
// showed something: the first paint of a window whose title begins with a text, and the first time
// a colour fills the middle of one of its windows (a picture made with a square of that colour in
// its middle). Any program can be watched this way, ours or another viewer, without a hook in it.
//
//   startwatch [--title TEXT] [--colour RRGGBB] [--timeout SECONDS] program [arguments]
//
// Prints "title <ms>" and "colour <ms>", counted from just before the program is started, then
// ends the program. Exits 1 when something asked for did not show within the time-out.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

extern char** environ;

namespace {

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Windows vanish between the report of their creation and our questions about them.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

bool titleBegins(Display* display, Window window, const std::string& text) {
    char* name = nullptr;
    if (!XFetchName(display, window, &name) || !name)
        return false;
    const bool begins = std::strncmp(name, text.c_str(), text.size()) == 0;
    XFree(name);
    return begins;
}

// Whether most of the 8 x 8 pixels in the middle of the window are near the colour.
bool colourInMiddle(Display* display, Window window, unsigned long rgb) {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(display, window, &a) || a.map_state != IsViewable || a.width < 8 || a.height < 8)
        return false;
    XImage* image = XGetImage(display, window, a.width / 2 - 4, a.height / 2 - 4, 8, 8, AllPlanes, ZPixmap);
    if (!image)
        return false;
    int near = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            auto close = [&](int shift) { return std::abs(int((p >> shift) & 255) - int((rgb >> shift) & 255)) < 48; };
            near += close(16) && close(8) && close(0);
        }
    XDestroyImage(image);
    return near >= 32;
}

}  // namespace

int main(int argc, char** argv) {
    std::string title;
    unsigned long colour = 0;
    bool wantColour = false;
    double timeout = 20;
    int first = 1;
    for (; first < argc && argv[first][0] == '-'; first += 2) {
        if (first + 1 >= argc)
            break;
        const std::string option = argv[first];
        if (option == "--title") {
            title = argv[first + 1];
        } else if (option == "--colour") {
            wantColour = true;
            colour = std::strtoul(argv[first + 1], nullptr, 16);
        } else if (option == "--timeout") {
            timeout = std::atof(argv[first + 1]);
        } else {
            break;
        }
    }
    if (first >= argc || (title.empty() && !wantColour)) {
        std::fprintf(stderr, "usage: startwatch [--title TEXT] [--colour RRGGBB] [--timeout SECONDS] program ...\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0, damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "startwatch: no X display with the DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs();
    pid_t child = 0;
    if (posix_spawnp(&child, argv[first], nullptr, nullptr, argv + first, environ) != 0) {
        std::fprintf(stderr, "startwatch: cannot start %s\n", argv[first]);
        return 2;
    }
    double titleAt = title.empty() ? 0 : -1, colourAt = wantColour ? -1 : 0;
    std::map<Window, Damage> watched;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while ((titleAt < 0 || colourAt < 0) && nowMs() - start < timeout * 1000) {
        if (!XPending(display)) {
            poll(&connection, 1, 50);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && !watched.count(event.xcreatewindow.window)) {
            // Every window on the screen, frames included; only the program's ever show the title or the colour.
            watched[event.xcreatewindow.window] =
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            XDamageSubtract(display, damage.damage, None, None);
            const double at = nowMs() - start;
            if (titleAt < 0 && titleBegins(display, damage.drawable, title))
                titleAt = at;
            if (colourAt < 0 && colourInMiddle(display, damage.drawable, colour))
                colourAt = at;
        }
    }
    // Not asked to end: feh, for one, may wait in its event loop with a terminate signal pending.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    for (const auto& [window, damage] : watched)
        XDamageDestroy(display, damage);
    XCloseDisplay(display);
    if (!title.empty())
        std::printf("title %.1f\n", titleAt);
    if (wantColour)
        std::printf("colour %.1f\n", colourAt);
    return titleAt < 0 || colourAt < 0 ? 1 : 0;
}
