/*
 * Drives LinuxDisplay against a pipe, /dev/full or a pseudo terminal and checks the bytes that
 * arrive, the failure it keeps and the width it tells. Most tests hand over descriptor and
 * encoding directly, so the result depends on neither the locale nor a real terminal. Output is
 * buffered, so a test flushes, overfills the buffer or destroys the display before it looks at the
 * pipe. Writer and reader share one thread, so what is sent must fit in the pipe.
 */
#include "system/linux_platform/linux_display.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <string_view>
#include <vector>

#include "pseudo_terminal.h"
#include "system/terminal/utf8_character.h"

namespace arcscope {
namespace {

// A pipe standing in for standard output; read() takes what has arrived.
class PipeScreen {
 public:
  PipeScreen() {
    EXPECT_EQ(::pipe2(ends_, O_CLOEXEC), 0);
    ::fcntl(ends_[0], F_SETFL, O_NONBLOCK);
  }
  ~PipeScreen() {
    ::close(ends_[0]);
    ::close(ends_[1]);
  }
  int fd() const { return ends_[1]; }
  std::string read() {
    std::string got;
    char chunk[4096];
    ssize_t n;
    // The write end stays open, so the pipe never reports its end; being non-blocking, the read
    // fails once the pipe is empty, and that stops the loop.
    while ((n = ::read(ends_[0], chunk, sizeof chunk)) > 0)
      got.append(chunk, static_cast<std::size_t>(n));
    return got;
  }

 private:
  int ends_[2] = {-1, -1};
};

std::string allCodes() {
  std::string codes;
  for (int code = 0; code < 256; ++code) codes.push_back(static_cast<char>(code));
  return codes;
}

// Decodes UTF-8 into code points; a malformed sequence gives -1.
std::vector<long> decode(const std::string& bytes) {
  std::vector<long> points;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = utf8CharacterAt(bytes, i);
    // One malformed sequence replaces the whole result, so a count of 256 cannot pass by accident.
    if (length == 0) return {-1};
    points.push_back(static_cast<long>(*decodeUtf8(std::string_view(bytes).substr(i, length))));
    i += length;
  }
  return points;
}

TEST(LinuxDisplay, Utf8TerminalShowsGlyphsAndNoControlCode) {
  PipeScreen screen;
  LinuxDisplay display(screen.fd(), GlyphEncoding::Utf8);
  display.writeCodes("\x01\x82\x07");
  display.flush();
  EXPECT_EQ(screen.read(), "☺é•");

  display.writeCodes(allCodes());
  display.flush();
  std::vector<long> points = decode(screen.read());
  // One code point for each code: none is dropped, not even code 0, and none becomes two.
  ASSERT_EQ(points.size(), 256u);
  for (long point : points) {
    SCOPED_TRACE(point);
    EXPECT_GE(point, 0x20);
    EXPECT_NE(point, 0x7F);
    EXPECT_FALSE(point >= 0x80 && point <= 0x9F);
  }
}

TEST(LinuxDisplay, OtherTerminalShowsPrintableAsciiOnly) {
  PipeScreen screen;
  LinuxDisplay display(screen.fd(), GlyphEncoding::PrintableAscii);
  // The length is given because the bytes are counted, not ended by a zero: 7 codes in, 7
  // characters out, with 1, 0x7F, 0x82 and 0xFF each as "?".
  display.writeCodes(std::string("A\x01 ~\x7F\x82\xFF", 7));
  display.writeControl("\r\n\a");
  display.flush();
  EXPECT_EQ(screen.read(), "A? ~???\r\n\a");
}

TEST(LinuxDisplay, RedirectedWritesEachCodeAsOneByte) {
  PipeScreen screen;
  LinuxDisplay display(screen.fd(), GlyphEncoding::RawBytes);
  EXPECT_FALSE(display.isConsole());
  display.writeCodes(allCodes());
  display.flush();
  EXPECT_EQ(screen.read(), allCodes());
}

TEST(LinuxDisplay, HoldsOutputUntilFlushOrAFullBuffer) {
  PipeScreen screen;
  {
    LinuxDisplay display(screen.fd(), GlyphEncoding::RawBytes);
    display.writeControl("held");
    EXPECT_EQ(screen.read(), "");
    // 4 held bytes and 5000 more pass the 4096 limit, so all 5004 go out together without a flush.
    display.writeCodes(std::string(5000, 'x'));
    EXPECT_EQ(screen.read().size(), 5004u);
    display.writeControl("at the end");
  }
  EXPECT_EQ(screen.read(), "at the end");
}

TEST(LinuxDisplay, WritingToAClosedPipeIsNoFailure) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[0]);
  // With its default action SIGPIPE would end the test process; ignored, it lets the write fail
  // with EPIPE, which the display does not count as a failure.
  auto previous = ::signal(SIGPIPE, SIG_IGN);
  {
    LinuxDisplay display(ends[1], GlyphEncoding::RawBytes);
    display.writeControl("lost");
    display.flush();
    EXPECT_EQ(display.writeFailure(), 0);
  }
  ::signal(SIGPIPE, previous);
  ::close(ends[1]);
}

TEST(LinuxDisplay, AFailedWriteIsKeptAndTheRestDropped) {
  const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  LinuxDisplay display(full, GlyphEncoding::RawBytes);
  EXPECT_EQ(display.writeFailure(), 0);
  display.writeControl("report");
  display.flush();
  EXPECT_EQ(display.writeFailure(), ENOSPC);
  ::close(full);
  display.writeControl("more");  // no second attempt on a closed descriptor
  display.flush();
  // A second write would fail with EBADF and replace the ENOSPC kept from the first.
  EXPECT_EQ(display.writeFailure(), ENOSPC);
}

// The width is asked of the terminal each time: a window can be resized.
TEST(LinuxDisplay, TellsTheTerminalsWidthAsItIsNow) {
  PseudoTerminal terminal;
  ASSERT_TRUE(terminal.ready());
  LinuxDisplay display(terminal.device(), GlyphEncoding::Utf8);
  for (int columns : {40, 132, 0}) {
    winsize size{25, static_cast<unsigned short>(columns), 0, 0};
    ASSERT_EQ(::ioctl(terminal.device(), TIOCSWINSZ, &size), 0);
    EXPECT_EQ(display.columns(), columns);
  }
  PipeScreen pipe;
  EXPECT_EQ(LinuxDisplay(pipe.fd(), GlyphEncoding::RawBytes).columns(), 0);
}

TEST(LinuxDisplay, RecognisesUtf8Names) {
  EXPECT_TRUE(namesUtf8("UTF-8"));
  EXPECT_TRUE(namesUtf8("en_US.utf8"));
  // The name may stand anywhere, with a modifier after it.
  EXPECT_TRUE(namesUtf8("de_DE.UTF-8@euro"));
  EXPECT_FALSE(namesUtf8("ANSI_X3.4-1968"));
  EXPECT_FALSE(namesUtf8("C"));
  EXPECT_FALSE(namesUtf8("ISO-8859-1"));
}

}  // namespace
}  // namespace arcscope
