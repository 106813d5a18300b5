#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// What the application asks of the machine: its name, links, quitting.
// Tests replace it to play another operating system and to see which links were opened.
class Device {
public:
    virtual ~Device() = default;
    virtual QString osName() const;
    virtual void openUrl(const QUrl& url);
    virtual void quit();
    // Windows switches to interactive full screen and shows the exit button.
    bool isWindows() const { return osName().contains(QStringLiteral("Windows")); }
};

// A device that opens nothing and never quits: for tests and offscreen tools.
class FakeDevice : public Device {
public:
    explicit FakeDevice(QString os = QStringLiteral("Linux")) : os_(std::move(os)) {}
    QString osName() const override { return os_; }
    void openUrl(const QUrl& url) override { opened.append(url.toString()); }
    void quit() override { ++quits; }

    QStringList opened;
    int quits = 0;

private:
    QString os_;
};
