// A clipboard manager for the tests: it takes the CLIPBOARD_MANAGER selection and says "ready" on
// stdout. "silent" then reads no more events until stdin closes; "keep" takes the clipboard's
// text over when asked to (SAVE_TARGETS), owns the clipboard from then on and serves that text.
//
//   fake_clipboard_manager silent|keep      (on $DISPLAY)
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Shared by every function below: main opens the display and creates the window before anything
// else reads them.
Display *display;
Window window;

// Interns by name on each call, creating the atom if the server lacks it (only_if_exists is
// False).
Atom atom(const char *name) { return XInternAtom(display, name, False); }

// Answers a selection request; a property of None tells the requestor the request was refused.
void notify(const XSelectionRequestEvent &request, Atom property)
{
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.property = property;
    reply.xselection.time = request.time;
    XSendEvent(display, request.requestor, False, NoEventMask, &reply);
    XFlush(display);
}

// The clipboard's text, asked of its owner.
std::string fetchClipboardText()
{
    // Asks the current CLIPBOARD owner to write its text as UTF8_STRING into property KEPT on our
    // window, then drops every other event until the SelectionNotify arrives.
    const Atom kept = atom("KEPT");
    XConvertSelection(display, atom("CLIPBOARD"), atom("UTF8_STRING"), kept, window, CurrentTime);
    XEvent event;
    do
        XNextEvent(display, &event);
    while (event.type != SelectionNotify);
    // None means the owner refused or there was no owner, so the kept text is empty.
    if (event.xselection.property == None)
        return {};
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char *data = nullptr;
    // Reads up to 1<<20 four-byte units and deletes the property afterwards; with UTF8_STRING the
    // format is 8, so count is the number of bytes.
    XGetWindowProperty(display, window, kept, 0, 1 << 20, True, AnyPropertyType, &type, &format, &count, &after, &data);
    std::string text(data ? reinterpret_cast<const char *>(data) : "", data ? count : 0);
    XFree(data);
    return text;
}

void keep()
{
    std::string text;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != SelectionRequest)
            continue;
        const XSelectionRequestEvent &request = event.xselectionrequest;
        // The text is fetched before taking CLIPBOARD, so the conversion is still answered by the
        // previous owner rather than by this process.
        if (request.selection == atom("CLIPBOARD_MANAGER") && request.target == atom("SAVE_TARGETS")) {
            text = fetchClipboardText();
            XSetSelectionOwner(display, atom("CLIPBOARD"), window, CurrentTime);
            std::printf("kept %zu bytes\n", text.size());
            std::fflush(stdout);
            notify(request, request.property);
        } else if (request.selection == atom("CLIPBOARD") && request.target == atom("TARGETS")) {
            // Format 32 with a count of 2: the two atoms this owner can serve.
            const Atom targets[] = {atom("TARGETS"), atom("UTF8_STRING")};
            XChangeProperty(display, request.requestor, request.property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char *>(targets), 2);
            notify(request, request.property);
        } else if (request.selection == atom("CLIPBOARD") && request.target == atom("UTF8_STRING")) {
            XChangeProperty(display, request.requestor, request.property, atom("UTF8_STRING"), 8, PropModeReplace,
                            reinterpret_cast<const unsigned char *>(text.data()), int(text.size()));
            notify(request, request.property);
        } else {
            // Refuses every other selection or target.
            notify(request, None);
        }
    }
}

}  // namespace

int main(int argc, char **argv)
{
    const bool keeping = argc == 2 && std::strcmp(argv[1], "keep") == 0;
    if (argc != 2 || (!keeping && std::strcmp(argv[1], "silent") != 0)) {
        std::fputs("usage: fake_clipboard_manager silent|keep\n", stderr);
        return 2;
    }
    display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("fake_clipboard_manager: cannot open the display\n", stderr);
        return 1;
    }
    // An unmapped 1x1 window, there only to own selections and receive their events.
    window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom manager = atom("CLIPBOARD_MANAGER");
    XSetSelectionOwner(display, manager, window, CurrentTime);
    // Checks that the ownership took effect before announcing "ready".
    if (XGetSelectionOwner(display, manager) != window) {
        std::fputs("fake_clipboard_manager: could not take CLIPBOARD_MANAGER\n", stderr);
        return 1;
    }
    // Flushed at once: when stdout is a pipe it is fully buffered, and the test would otherwise
    // wait on "ready".
    std::puts("ready");
    std::fflush(stdout);
    if (keeping)
        keep();
    // In silent mode no events are read, so requests to CLIPBOARD_MANAGER go unanswered until
    // stdin closes.
    while (std::getchar() != EOF) {
    }
    XCloseDisplay(display);
    return 0;
}
