// The stand-in game server for tests and local play: loopback HTTP, a router of per-route handlers, and
// above it a scripted layer of canned replies and faults, with a log of every request.
#pragma once

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace deneme_sunucusu {

// One request as it arrived. Header names are kept as sent; bul_baslik() compares them without case.
struct Istek
{
    std::string yontem;
    // The decoded path, and the request target as it was sent (escapes and query included).
    std::string yol;
    std::string hedef;
    std::string govde;
    std::vector<std::pair<std::string, std::string>> basliklar;
    // Filled by the router from ":name" parts of the route.
    std::map<std::string, std::string> parametreler;

    std::optional<std::string> bul_baslik(const std::string& ad) const;
    // The body as JSON; null when it is not JSON.
    nlohmann::json json() const;
};

// A reply, or a fault in its place.
struct Cevap
{
    int durum = 200;
    std::string govde;
    std::string icerik_turu = "application/json";
    // Waits this long before answering (past the client's time-out, for instance).
    std::chrono::milliseconds gecikme{0};
    // Sends the headers, then drops the connection in the middle of the body.
    bool baglantiyi_kes = false;

    static Cevap json(int durum, const nlohmann::json& govde);
    // {ok: true, data}.
    static Cevap basarili(const nlohmann::json& veri = nlohmann::json::object());
    // {ok: false, error: {code}} with the status.
    static Cevap hata(int durum, const std::string& kod);
    // A body that is not an envelope (or no JSON at all), as it stands.
    static Cevap ham(int durum, std::string govde, std::string icerik_turu = "application/json");
};

using Isleyici = std::function<Cevap(const Istek&)>;

// Routes by method and path pattern; a part written ":name" matches one path segment and is handed to the
// handler in Istek::parametreler. The stateful game adds its routes here.
class Yonlendirici
{
public:
    void ekle(std::string yontem, std::string kalip, Isleyici isleyici);
    // The handler's reply, or nullopt when no route matches.
    std::optional<Cevap> yonlendir(Istek& istek) const;

private:
    struct Yol
    {
        std::string yontem;
        std::vector<std::string> parcalar;
        Isleyici isleyici;
    };
    std::vector<Yol> yollar_;
};

// Canned replies per exact method and path, each used once in the order queued; they go before the routes.
class Senaryo
{
public:
    void sirala(const std::string& yontem, const std::string& yol, Cevap cevap);
    std::optional<Cevap> al(const std::string& yontem, const std::string& yol);
    void temizle() { kuyruklar_.clear(); }
    std::size_t bekleyen(const std::string& yontem, const std::string& yol) const;

private:
    std::map<std::pair<std::string, std::string>, std::deque<Cevap>> kuyruklar_;
};

class DenemeSunucusu
{
public:
    DenemeSunucusu();
    ~DenemeSunucusu();
    DenemeSunucusu(const DenemeSunucusu&) = delete;
    DenemeSunucusu& operator=(const DenemeSunucusu&) = delete;

    // Listens on 127.0.0.1 (port 0: a free one) on a thread of its own; the port, or -1.
    int baslat(int port = 0);
    void durdur();
    int port() const { return port_; }
    // "http://127.0.0.1:<port>".
    std::string adres() const;

    // These run under the server's lock, like every handler.
    void yonlendir(std::function<void(Yonlendirici&)> degisiklik);
    void kilitli(const std::function<void()>& is);
    void sirala(const std::string& yontem, const std::string& yol, Cevap cevap);

    // Every request so far, in arrival order.
    std::vector<Istek> gunluk() const;
    std::size_t istek_sayisi() const;
    // Requests with this method and path.
    std::size_t istek_sayisi(const std::string& yontem, const std::string& yol) const;
    void gunlugu_temizle();

private:
    Cevap isle(Istek& istek);
    // False when the server is stopping (the wait was cut short).
    bool bekle(std::chrono::milliseconds sure);

    struct Ic;
    std::unique_ptr<Ic> ic_;
    mutable std::mutex kilit_;
    Yonlendirici yonlendirici_;
    Senaryo senaryo_;
    std::vector<Istek> gunluk_;
    std::thread is_parcacigi_;
    int port_ = -1;

    std::mutex bekleme_kilidi_;
    std::condition_variable bekleme_;
    std::atomic<bool> duruyor_{false};
};

} // namespace deneme_sunucusu
