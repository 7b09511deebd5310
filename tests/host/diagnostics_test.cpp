// Diagnostic lines, quitting and the fatal runtime-error report with the debugger hand-off,
// run in child processes because every path but PrintLine ends the process.
#include "host/diagnostics.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "host/object.h"
#include "support/child_process.h"

namespace {

// The report for the message "Boom" on standard output: the heading, the message, then an empty
// line.
const std::string kReport = "Vindle Runtime Error : Boom\n\n";
// The standard-error part of one report; each debugger address query appends one more line feed
// after it.
const std::string kMarker = "{{~~(null)~~}}\n\n";

// Concatenates `times` copies of `text`, for the cases where the debugger shows the report again;
// zero or fewer gives an empty string.
std::string Repeated(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

}  // namespace

// Each UTF-16 unit keeps only its low byte, so 0x141 comes out as 0x41 'A' and 0xE9 stays 0xE9;
// the error line goes to standard error with its own line feed.
TEST(Diagnostics, PrintLineWritesTheLowByteOfEachCodeUnit) {
  const char16_t units[] = {u'L', 0x141, 0xE9, 0};
  const ChildResult result = RunInChild([&] {
    PrintLine(String(units));
    PrintErrorLine("to the debugger");
    // Nothing buffered: the lines are out before the process dies without flushing.
    _exit(3);
  });
  EXPECT_EQ(result.status, 3);
  EXPECT_EQ(result.out, "LA\xE9\n");
  EXPECT_EQ(result.err, "to the debugger\n");
}

// The empty message ends the process with status 0 and no output; "continued" missing from the
// output shows RaiseAppError does not return.
TEST(Diagnostics, TheEmptyErrorQuitsSilently) {
  const ChildResult result = RunInChild([] {
    RaiseAppError("");
    std::puts("continued");
  });
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "");
}

TEST(Diagnostics, ARuntimeErrorIsReportedOnBothStreams) {
  const char16_t message[] = {u'B', u'o', u'o', 0x16D, 0};  // U+016D narrows to 'm'
  // Status 255 with a single report: without debugger commands on standard input, the report does
  // not repeat.
  const ChildResult result = RunInChild([&] { RaiseAppError(String(message)); });
  EXPECT_EQ(result.status, 255);
  EXPECT_EQ(result.out, kReport);
  EXPECT_EQ(result.err, kMarker);
}

// The child's standard input becomes the slave side of a pseudo-terminal, so the report must end
// the process instead of waiting for commands typed there.
TEST(Diagnostics, ATerminalOnStandardInputCountsAsNoInputAttached) {
  const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  ASSERT_EQ(grantpt(terminal), 0);
  ASSERT_EQ(unlockpt(terminal), 0);
  const std::string player = ptsname(terminal);
  const ChildResult result = RunInChild([&] {
    // Stuck reading the terminal, the child ends with SIGALRM (status 142).
    alarm(5);
    const int in = open(player.c_str(), O_RDWR | O_NOCTTY);
    // Aborting gives a status other than 255, so a failed redirect cannot pass as the expected
    // exit.
    if (in < 0 || dup2(in, STDIN_FILENO) < 0) std::abort();
    RaiseAppError("Boom");
  });
  close(terminal);
  EXPECT_EQ(result.status, 255);
  EXPECT_EQ(result.out, kReport);
  EXPECT_EQ(result.err, kMarker);
}

TEST(Diagnostics, DebuggerCommandsDecideHowTheReportEnds) {
  struct Case {
    const char* name;
    std::string input;
    int status;
    std::string out;
    std::string err;
  };
  const Case cases[] = {
      {"quit", "q\n", 0, kReport, kMarker},
      {"help, then quit", "?\n?\nq\n", 0, kReport, kMarker},
      {"run repeats the report", "r\nq\n", 0, Repeated(kReport, 2), Repeated(kMarker, 2)},
      {"step", "s\nq\n", 0, Repeated(kReport, 2), Repeated(kMarker, 2)},
      {"step into", "e\nq\n", 0, Repeated(kReport, 2), Repeated(kMarker, 2)},
      {"step out", "l\nq\n", 0, Repeated(kReport, 2), Repeated(kMarker, 2)},
      {"end of input after run", "r\n", 255, Repeated(kReport, 2), Repeated(kMarker, 2)},
      {"unknown command", "x marks\n", 255, kReport + "????? x marks ?????", kMarker},
      {"empty line", "\n", 255, kReport + "?????  ?????", kMarker},
      {"no line feed", "q", 255, kReport, kMarker},
      {"line too long", std::string(300, 'q') + "\n", 255, kReport, kMarker},
      {"address zero", "@0\nq\n", 0, kReport, kMarker + "\n"},
      {"null address", "@(nil)\nq\n", 0, kReport, kMarker + "\n"},
      {"address of no object", "@0x10\n@deadbeef\n@0xffffffffffffffff\nq\n", 0, kReport,
       kMarker + "\n\n\n"},
  };
  for (const Case& c : cases) {
    const ChildResult result = RunInChild([] { RaiseAppError("Boom"); }, c.input);
    EXPECT_EQ(result.status, c.status) << c.name;
    EXPECT_EQ(result.out, c.out) << c.name;
    EXPECT_EQ(result.err, c.err) << c.name;
  }
}

TEST(Diagnostics, TheDebuggerShowsALiveObjectAndRejectsAFreedOne) {
  Ref<Object> live = New<Object>();
  const void* freed = nullptr;
  {
    Ref<Object> gone = New<Object>();
    // Only the address is kept; once `gone` leaves its scope and CollectGarbage runs, it names no
    // live object.
    freed = gone.Get();
  }
  CollectGarbage();
  char commands[128];
  // The addresses are written with %p, the same form the "@" command reads back in this test.
  std::snprintf(commands, sizeof(commands), "@%p\n@%p\nq\n", static_cast<void*>(live.Get()), freed);
  const ChildResult result = RunInChild([] { RaiseAppError("Boom"); }, commands);
  EXPECT_EQ(result.status, 0);
  // The live object prints "+Object" and an empty line; the freed address prints just a line feed,
  // like an address of no object.
  EXPECT_EQ(result.err, kMarker + "+Object\n\n" + "\n");
}
