#pragma once
// A writer that, after a while, opens a named pipe and closes it again, over and over until
// the test is done: a test whose code wrongly waits on the pipe for a writer then fails
// (each read sees an empty file) instead of waiting for good.

#include <QFile>
#include <QString>
#include <chrono>
#include <future>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace strativa::test {

class LateWriter {
public:
    explicit LateWriter(const QString& pipe)
        : writer_([name = QFile::encodeName(pipe), done = done_.get_future()] {
              auto wait = std::chrono::milliseconds(3000);
              while (done.wait_for(wait) != std::future_status::ready) {
                  const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);  // fails while no one reads
                  if (fd >= 0) ::close(fd);
                  wait = std::chrono::milliseconds(50);
              }
          })
    {
    }
    ~LateWriter()
    {
        done_.set_value();
        writer_.join();
    }
    LateWriter(const LateWriter&) = delete;
    LateWriter& operator=(const LateWriter&) = delete;

private:
    std::promise<void> done_;
    std::thread writer_;
};

}  // namespace strativa::test
