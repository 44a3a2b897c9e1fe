// Scramble and unscramble throughput against plain memcpy of the same buffers, and messages per second
// from a loopback server through the receive thread and the dispatcher to a handler.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/net/tcp_socket.h"
#include "core/net/tcp_socket_manager.h"
#include "tools/world/proto_server.h"
#include "tools/world/scripted_server.h"

namespace {

// The payload starts at offset 8 and the result runs seven bytes past the packet: for dataSize 64
// it holds 79 bytes, of which the benchmarks use the first 72.
std::vector<unsigned char> plainPacket(size_t dataSize) {
    std::vector<unsigned char> p(dataSize + 8 + 7);
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = static_cast<unsigned char>(i * 31 + 7);
    return p;
}

// Uses the same eight extra bytes as BM_Scramble, so the two byte rates compare directly.
void BM_Memcpy(benchmark::State& state) {
    const size_t length = size_t(state.range(0)) + 8;
    auto source = plainPacket(size_t(state.range(0)));
    std::vector<unsigned char> work(source.size());
    for (auto _ : state) {
        std::memcpy(work.data(), source.data(), length);
        // Marks the result as used; without this pair the copy could be optimised away as dead
        // work.
        benchmark::DoNotOptimize(work.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(length));
}

void BM_Scramble(benchmark::State& state) {
    const size_t length = size_t(state.range(0)) + 8;
    auto source = plainPacket(size_t(state.range(0)));
    std::vector<unsigned char> work(source.size() + 4);
    auto socket = std::make_unique<CTCPSocket>();
    std::memcpy(work.data(), source.data(), length);
    socket->EncryptBuffer(work.data(), unsigned(length)); // the first packet, with its key, out of the way
    for (auto _ : state) {
        // The previous iteration scrambled work in place, so the plain bytes have to be restored.
        // The copy is timed too, and BM_Memcpy shows how much of the figure it accounts for.
        std::memcpy(work.data(), source.data(), length);
        benchmark::DoNotOptimize(socket->EncryptBuffer(work.data(), unsigned(length)));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(length));
}

// A client socket keyed by its own first packet, and a run of server packets in step with it.
struct ServerStream {
    std::unique_ptr<CTCPSocket> client = std::make_unique<CTCPSocket>();
    std::vector<std::vector<unsigned char>> packets;

    // The order matters: the client makes its first packet, the server codec decodes it, and only
    // then are the server packets encoded. The client must take them from the front of the run,
    // one after another.
    ServerStream(size_t dataSize, size_t count) {
        auto first = plainPacket(0);
        // plainPacket(0) gives 15 bytes; the buffer is widened because EncryptBuffer writes in
        // place and returns a wire size n that may exceed the eight bytes passed in.
        first.resize(32);
        unsigned n = client->EncryptBuffer(first.data(), 8);
        std::vector<uint8_t> wire(first.begin(), first.begin() + n);
        qmtest::ServerCodec server;
        qmtest::ProtoMessage m;
        server.decode(wire, m);
        auto data = plainPacket(dataSize);
        for (size_t i = 0; i < count; ++i)
            packets.push_back(server.encode(200, 100, data.data() + 8, dataSize));
    }
};

void BM_Unscramble(benchmark::State& state) {
    const size_t dataSize = size_t(state.range(0));
    constexpr size_t kRun = 512;
    auto stream = std::make_unique<ServerStream>(dataSize, kRun);
    std::vector<unsigned char> work(dataSize + 8);
    size_t next = 0;
    for (auto _ : state) {
        // The run was encoded for one pass by one client, so after 512 packets both are replaced
        // together. Building them stays outside the measured time.
        if (next == kRun) {
            state.PauseTiming();
            stream = std::make_unique<ServerStream>(dataSize, kRun);
            next = 0;
            state.ResumeTiming();
        }
        const auto& p = stream->packets[next++];
        std::memcpy(work.data(), p.data(), p.size());
        benchmark::DoNotOptimize(
            stream->client->CrevasseBuffer(work.data(), static_cast<unsigned short>(p.size())));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(dataSize + 8));
}

class CountingHandler : public ITcpSocketHandler {
public:
    void OnTCPSocketLinkError(int, unsigned char) override {}
    void OnTCPSocketShut(int) override {}
    void OnTCPSocketRead(int, unsigned short, unsigned short, void*, unsigned short) override { ++reads; }
    long reads = 0;
};

// The timed part of an iteration covers sending a batch and polling until the handler has counted
// it.
void BM_SocketToHandler(benchmark::State& state) {
    const int batch = int(state.range(0));
    constexpr int kSocket = 9;
    qmtest::ScriptedServer server;
    CountingHandler handler;
    TCPSocketManager* manager = TCPSocketManager::getInstance();
    manager->register_Handler(kSocket, &handler);
    if (!manager->Connect(kSocket, "127.0.0.1", server.port()) || !server.waitForSessions(1)) {
        state.SkipWithError("no loopback connection");
        return;
    }
    // As in ServerStream, the server takes in a client packet before it sends its own.
    manager->SendData(kSocket, 1, 1);
    server.session().expect(1, 1);
    std::vector<uint8_t> record(64, 0x5A);
    for (auto _ : state) {
        // The target builds on the running count, which is not reset: with a batch of 100 the
        // first iteration waits for 100 reads and the second for 200.
        long target = handler.reads + batch;
        for (int i = 0; i < batch; ++i)
            server.session().send(200, 100, record);
        // One SocketRead may deliver only part of the batch, so it is repeated until the count is
        // reached.
        while (handler.reads < target)
            manager->SocketRead(0.1f);
    }
    manager->Disconnect(kSocket);
    state.SetItemsProcessed(int64_t(state.iterations()) * batch);
}

} // namespace

// With the eight extra bytes the packets are 72, 1032 and 16384 bytes long.
BENCHMARK(BM_Memcpy)->Arg(64)->Arg(1024)->Arg(16376);
BENCHMARK(BM_Scramble)->Arg(64)->Arg(1024)->Arg(16376);
BENCHMARK(BM_Unscramble)->Arg(64)->Arg(1024)->Arg(16376);
// Wall time is used because this thread's CPU time would leave out waiting and the work of other
// threads.
BENCHMARK(BM_SocketToHandler)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
