/*
 * Keeps one process-wide count of queued window work. PendingCall raises it on request and lowers
 * it when done, or when destroyed while still pending. settle pumps the event loop until the count
 * is zero.
 */
#include "forms/pending_work.h"

#include <QCoreApplication>

#include "forms/run_mode.h"

namespace forms {
namespace {

int g_pending = 0;

}  // namespace

void work_scheduled() { ++g_pending; }

void work_done() { --g_pending; }

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // Live, a flush may wait for the next frame: the loop waits for it.
    const auto wait = driven() ? QEventLoop::AllEvents : QEventLoop::WaitForMoreEvents;
    // The loop stops after at most 1000 rounds even if work stays pending. Driven, a round never
    // blocks; live, each round waits for an event.
    for (int round = 0; round < 1000 && g_pending > 0; ++round) QCoreApplication::processEvents(wait);
    QCoreApplication::processEvents();
}

PendingCall::~PendingCall() {
    if (pending_) work_done();
}

void PendingCall::request() {
    if (pending_) return;
    pending_ = true;
    work_scheduled();
    QMetaObject::invokeMethod(&context_, [this] { call_(); }, Qt::QueuedConnection);
}

void PendingCall::done() {
    pending_ = false;
    work_done();
}

}  // namespace forms
