#pragma once

#include "core/UserError.h"
#include "labels/layout/RecordSource.h"

#include <condition_variable>
#include <mutex>

namespace zimbrel::test {

// Numbered children "CRIANÇA 0"... that can fail when the walk starts or at
// a record, and can hold the worker at a record until let go.
class ScriptedRecords : public RecordSource {
public:
    explicit ScriptedRecords(int count)
        : m_count(count) {}

    bool failAtStart = false;
    int failAtRecord = -1;
    int holdAtRecord = -1;

    void letGo() {
        const std::lock_guard lock(m_mutex);
        m_held = false;
        m_released = true;
        m_wake.notify_all();
    }
    bool isHeld() const {
        const std::lock_guard lock(m_mutex);
        return m_held;
    }
    // Waits until the worker is held at its record.
    void waitUntilHeld() {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return m_held; });
    }

    void first() override {
        if (failAtStart)
            throw UserError(QStringLiteral("Os dados não abriram"));
        m_row = 0;
    }
    void next() override { ++m_row; }
    bool atEnd() const override { return m_row >= m_count; }
    int record() const override { return m_row; }
    int fieldIndex(const QString& name) const override {
        return name.compare(QStringLiteral("nome"), Qt::CaseInsensitive) == 0 ? 0 : -1;
    }
    // Fails as this one does, without holding.
    std::unique_ptr<RecordSource> newWalk() const override {
        auto walk = std::make_unique<ScriptedRecords>(m_count);
        walk->failAtStart = failAtStart;
        walk->failAtRecord = failAtRecord;
        return walk;
    }

    // The last record whose values were read; read it once the worker ended.
    int lastRead() const { return m_lastRead; }

    QString value(int field) const override {
        m_lastRead = m_row;
        if (m_row == failAtRecord)
            throw UserError(QStringLiteral("Registro ilegível"));
        if (m_row == holdAtRecord) {
            std::unique_lock lock(m_mutex);
            m_held = true;
            m_wake.notify_all();
            m_wake.wait(lock, [this] { return m_released; });
        }
        return field == 0 ? QStringLiteral("CRIANÇA %1").arg(m_row) : QString();
    }

private:
    int m_count = 0;
    int m_row = -1;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_wake;
    mutable bool m_held = false;
    mutable int m_lastRead = -1;
    bool m_released = false;
};

} // namespace zimbrel::test
