// SPDX-License-Identifier: GPL-3.0-or-later
// simtrace: runs the simulation model without a window and prints every pass as CSV.
// Slider positions are given as the learner sets them; runs are started as the start
// command starts them, so in shading style a run that ended below its starting z is
// replayed backwards by the next one.

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "sim/model/Simulation.h"
#include "sim/model/Trace.h"

namespace {

using namespace sim::model;

// Reads the command line into Options, sets up one Simulation from them and prints a CSV row for
// each pass it steps. ParseOptions and its helpers throw UsageError, which main turns into a line
// on stderr and exit status 2; a failed write ends in WriteFailed with status 1. Rows gather in
// one string that Flush hands to stdout in large pieces. The Simulation lives through all the
// runs, so a run can build on what the one before left behind.
constexpr const char* kUsage = "usage: simtrace [options]\n"
                               "Trace the particle simulation pass by pass as CSV on stdout.\n"
                               "\n"
                               "Slider positions (integers, default 0):\n"
                               "  --bz V --ex V --ey V --ez V   fields, -500..500 (field = V / 100)\n"
                               "  --x V --y V                   start point, -2000..2000, then limited to the\n"
                               "                                ranges the run preparation sets for the area\n"
                               "  --z V                         start height, -200..200\n"
                               "  --vx V --vy V                 velocity, -1000..1000 (velocity = V / 100)\n"
                               "  --vz V                        velocity, -500..500\n"
                               "Other options:\n"
                               "  --negative                    negative charge\n"
                               "  --shading                     shading path style (enables the backward replay)\n"
                               "  --area WxH                    drawing-area inner size, default 537x305\n"
                               "                                (W 40..10000, H 20..10000)\n"
                               "  --passes N                    at most N passes per run, default 5000 (0..100000000)\n"
                               "  --runs N                      number of runs, default 1 (1..1000000)\n"
                               "  --help                        this text\n"
                               "\n"
                               "Output: header line, one row per pass after its counter advance, and after each\n"
                               "run '# stop run=R reason=REASON passes=N' with REASON y-edge, x-edge, replay-end\n"
                               "or limit. Errors: one line on stderr, exit status 2.\n";

// The values here hold for whatever the command line leaves out; kUsage states the same defaults
// and must change with them.
struct Options {
    Sliders sliders;
    bool negative = false;
    bool shading = false;
    AreaSize area{537, 305};
    long long passes = 5000;
    long long runs = 1;
};

// Carries the finished message up to main, which adds only the program name.
struct UsageError {
    std::string message;
};

// The value as the message shows it: on one line, control characters as escapes.
std::string Quoted(const std::string& text)
{
    std::string q = "'";
    // The character is unsigned because std::iscntrl is not defined for negative values other than
    // EOF.
    for (const unsigned char c : text) {
        if (c == '\n') {
            q += "\\n";
        } else if (c == '\t') {
            q += "\\t";
        } else if (c == '\r') {
            q += "\\r";
        } else if (std::iscntrl(c)) {
            // An escape such as \x1b takes four characters and the terminator, so 8 bytes hold it.
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            q += buf;
        } else {
            q += static_cast<char>(c);
        }
    }
    return q + "'";
}

// Accepts an optional sign and decimal digits that fill the whole text, with both lo and hi
// allowed; anything else throws.
long long ParseInt(std::string_view option, const std::string& text, long long lo, long long hi)
{
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // spoil a good value.
    errno = 0;
    char* end = nullptr;
    // strtoll would skip leading whitespace of any kind; a value is digits only.
    const bool digitsOnly =
        !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' || text[0] == '+');
    const long long v = digitsOnly ? std::strtoll(text.c_str(), &end, 10) : 0;
    // end must reach the end of the text, so "12a" and a lone "-" are refused. When the first
    // character was already wrong, end is still null and is not looked at.
    if (!digitsOnly || end != text.c_str() + text.size() || errno == ERANGE) {
        throw UsageError{std::string("invalid value for ") + std::string(option) + ": " + Quoted(text)
                         + " (expected an integer)"};
    }
    // The text has passed the check above and holds only a sign and digits, so it needs no
    // quoting.
    if (v < lo || v > hi) {
        throw UsageError{std::string("value out of range for ") + std::string(option) + ": " + text + " (allowed "
                         + std::to_string(lo) + ".." + std::to_string(hi) + ")"};
    }
    return v;
}

AreaSize ParseArea(const std::string& text)
{
    // Splits at the first x: "537x305" gives 537 and 305. A second x falls into the height, where
    // ParseInt refuses it.
    const auto x = text.find('x');
    const auto bad = [&](const std::string& why) {
        return UsageError{"invalid value for --area: " + Quoted(text) + " (" + why + ")"};
    };
    if (x == std::string::npos)
        throw bad("expected WxH");
    AreaSize a;
    try {
        a.width = static_cast<int>(ParseInt("--area", text.substr(0, x), 40, 10000));
        a.height = static_cast<int>(ParseInt("--area", text.substr(x + 1), 20, 10000));
    } catch (const UsageError&) {
        // ParseInt would name only the half that failed, so its message is replaced by one with
        // the whole value and both ranges.
        throw bad("expected WxH with W 40..10000 and H 20..10000");
    }
    return a;
}

// Returns false when --help was asked for.
bool ParseOptions(int argc, char** argv, Options& o)
{
    // One slider option: its name, the field its value goes to and the allowed range. The targets
    // point into o, so a parsed value lands there directly. kUsage repeats the ranges and must be
    // kept in step.
    struct IntOption {
        const char* name;
        int* target;
        int lo, hi;
    };
    Sliders& s = o.sliders;
    // clang-format off
    const IntOption ints[] = {
        {"--bz", &s.bz, -500, 500},      {"--ex", &s.ex, -500, 500},
        {"--ey", &s.ey, -500, 500},      {"--ez", &s.ez, -500, 500},
        {"--x", &s.x, -2000, 2000},      {"--y", &s.y, -2000, 2000},
        {"--z", &s.z, -200, 200},        {"--vx", &s.vx, -1000, 1000},
        {"--vy", &s.vy, -1000, 1000},    {"--vz", &s.vz, -500, 500},
    };
    // clang-format on
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument whatever it looks like, so "--z -50" works. It moves i forward,
        // so it may be called only once for an option.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                throw UsageError{"missing value for " + std::string(arg)};
            return argv[++i];
        };
        // Ends the parsing at once: arguments after it are not checked, while a fault before it
        // has already thrown.
        if (arg == "--help" || arg == "-h")
            return false;
        if (arg == "--negative") {
            o.negative = true;
            continue;
        }
        if (arg == "--shading") {
            o.shading = true;
            continue;
        }
        if (arg == "--area") {
            o.area = ParseArea(value());
            continue;
        }
        if (arg == "--passes") {
            o.passes = ParseInt(arg, value(), 0, 100000000);
            continue;
        }
        if (arg == "--runs") {
            o.runs = ParseInt(arg, value(), 1, 1000000);
            continue;
        }
        bool known = false;
        // An option given twice keeps its last value, as each match overwrites the target.
        for (const IntOption& opt : ints) {
            if (arg == opt.name) {
                *opt.target = static_cast<int>(ParseInt(arg, value(), opt.lo, opt.hi));
                known = true;
                break;
            }
        }
        if (!known)
            throw UsageError{"unknown option: " + Quoted(std::string(arg))};
    }
    return true;
}

// Writes and clears the buffer; false when stdout refused it.
bool Flush(std::string& out)
{
    // Success means only that stdio took the bytes. An error of the device may show up later,
    // which is why main also checks fflush.
    const bool ok = std::fwrite(out.data(), 1, out.size(), stdout) == out.size();
    out.clear();
    return ok;
}

// Must follow the failed call directly, since the reason is read from errno. Returns the exit
// status for main to pass on.
int WriteFailed()
{
    std::fprintf(stderr, "simtrace: cannot write the trace to standard output: %s\n", std::strerror(errno));
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    Options o;
    try {
        if (!ParseOptions(argc, argv, o)) {
            // Flush clears the string it is given, so the constant text is copied first.
            std::string help = kUsage;
            if (!Flush(help) || std::fflush(stdout) != 0)
                return WriteFailed();
            return 0;
        }
    } catch (const UsageError& e) {
        std::fprintf(stderr, "simtrace: %s\n", e.message.c_str());
        return 2;
    }

    // Opening the window, then the learner's slider settings and choices.
    Simulation sim(o.area);
    // The settings are made once, before the first start, and stay untouched between runs.
    sim.setSliders(o.sliders);
    sim.setChargeIndex(o.negative ? 1 : 0);
    sim.setPathMode(o.shading ? PathStyle::Shading : PathStyle::Dotted);

    std::string out;
    // Room for one piece of output. The loop flushes above 65536 - 512 = 65024 bytes, so a row
    // shorter than 512 bytes does not make the string grow.
    out.reserve(1 << 16);
    out += TraceHeader();
    for (long long run = 1; run <= o.runs; ++run) {
        sim.start();
        long long passes = 0;
        StopReason reason = StopReason::None;
        // With --passes 0 the loop is skipped, and the run leaves only its stop line with
        // passes=0.
        while (passes < o.passes && reason == StopReason::None) {
            reason = sim.step();
            // Counted before the row is added, so rows are numbered from 1 and the pass that ends
            // a run has its row too.
            ++passes;
            AppendTraceRow(out, run, passes, sim);
            if (out.size() > (1 << 16) - 512 && !Flush(out))
                return WriteFailed();
        }
        // Called after each run, also one that step has already ended.
        sim.stop();  // the learner's stop when the pass limit ends the run
        // If reason is still None here, the pass limit ended the run.
        AppendTraceStop(out, run, StopReasonName(reason), passes);
    }
    // Bytes still held by stdio can fail as late as fflush, so success is known only after it.
    if (!Flush(out) || std::fflush(stdout) != 0)
        return WriteFailed();
    return 0;
}
