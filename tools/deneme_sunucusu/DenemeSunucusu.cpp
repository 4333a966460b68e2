// The stand-in server on cpp-httplib: every request is logged, then answered by the script or a route.
#include "DenemeSunucusu.hpp"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace deneme_sunucusu {

namespace {

// Empty pieces are dropped, so "/a//b/" and "/a/b" both give {"a", "b"}, and "/" gives an empty
// list. Routes therefore ignore doubled and trailing slashes, while Senaryo compares the raw path
// and does not.
std::vector<std::string> parcala(const std::string& yol)
{
    std::vector<std::string> parcalar;
    std::string parca;
    std::istringstream akis(yol);
    while (std::getline(akis, parca, '/'))
        if (!parca.empty())
            parcalar.push_back(parca);
    return parcalar;
}

bool ayni_ad(const std::string& a, const std::string& b)
{
    // The size check comes first because std::equal reads b for the whole length of a. The casts
    // matter because std::tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::optional<std::string> Istek::bul_baslik(const std::string& ad) const
{
    // When a header is repeated, the first one stored wins.
    for (const auto& [k, v] : basliklar)
        if (ayni_ad(k, ad))
            return v;
    return std::nullopt;
}

nlohmann::json Istek::json() const
{
    // The false argument turns off exceptions: a body that does not parse comes back as a
    // discarded value, which is_discarded() reports.
    return nlohmann::json::parse(govde, nullptr, false);
}

Cevap Cevap::json(int durum, const nlohmann::json& govde)
{
    Cevap c;
    c.durum = durum;
    c.govde = govde.dump();
    return c;
}

Cevap Cevap::basarili(const nlohmann::json& veri)
{
    return json(200, {{"ok", true}, {"data", veri}});
}

Cevap Cevap::hata(int durum, const std::string& kod)
{
    // The doubled braces make "error" an object and not an array: hata(404, "not_found") carries
    // {"code": "not_found"} under it.
    return json(durum, {{"ok", false}, {"error", {{"code", kod}}}});
}

Cevap Cevap::ham(int durum, std::string govde, std::string icerik_turu)
{
    Cevap c;
    c.durum = durum;
    c.govde = std::move(govde);
    c.icerik_turu = std::move(icerik_turu);
    return c;
}

void Yonlendirici::ekle(std::string yontem, std::string kalip, Isleyici isleyici)
{
    yollar_.push_back({std::move(yontem), parcala(kalip), std::move(isleyici)});
}

std::optional<Cevap> Yonlendirici::yonlendir(Istek& istek) const
{
    const std::vector<std::string> parcalar = parcala(istek.yol);
    // Routes are tried in the order they were added and the first match wins, so a fixed route
    // must be added before a ":name" route that also fits it.
    for (const Yol& y : yollar_) {
        if (y.yontem != istek.yontem || y.parcalar.size() != parcalar.size())
            continue;
        // Collected per route and moved into the request only on a full match, so a route that
        // fails halfway leaves nothing behind. Pattern "/a/:id" against "/a/7" gives {"id": "7"}.
        std::map<std::string, std::string> parametreler;
        bool uyar = true;
        for (std::size_t i = 0; i < parcalar.size() && uyar; ++i) {
            if (!y.parcalar[i].empty() && y.parcalar[i][0] == ':')
                parametreler[y.parcalar[i].substr(1)] = parcalar[i];
            else
                uyar = y.parcalar[i] == parcalar[i];
        }
        if (uyar) {
            istek.parametreler = std::move(parametreler);
            return y.isleyici(istek);
        }
    }
    return std::nullopt;
}

void Senaryo::sirala(const std::string& yontem, const std::string& yol, Cevap cevap)
{
    kuyruklar_[{yontem, yol}].push_back(std::move(cevap));
}

std::optional<Cevap> Senaryo::al(const std::string& yontem, const std::string& yol)
{
    auto it = kuyruklar_.find({yontem, yol});
    // A used-up queue stays in the map, so finding the key does not mean a reply is left.
    if (it == kuyruklar_.end() || it->second.empty())
        return std::nullopt;
    Cevap c = std::move(it->second.front());
    it->second.pop_front();
    return c;
}

std::size_t Senaryo::bekleyen(const std::string& yontem, const std::string& yol) const
{
    auto it = kuyruklar_.find({yontem, yol});
    return it == kuyruklar_.end() ? 0 : it->second.size();
}

// Defined here so that httplib stays out of the header. The unique_ptr needs the complete type
// when it is destroyed, which is why the destructor is in this file too.
struct DenemeSunucusu::Ic
{
    httplib::Server sunucu;
};

DenemeSunucusu::DenemeSunucusu() : ic_(std::make_unique<Ic>())
{
    httplib::Server& s = ic_->sunucu;
    // Clients keep connections open; enough workers that fifty of them in flight never wait for a thread.
    s.new_task_queue = [] { return new httplib::ThreadPool(64); };
    s.set_keep_alive_max_count(100000);
    // An idle connection is closed after two seconds, which frees the worker it holds.
    s.set_keep_alive_timeout(2);
    // Headers and body leave in separate writes: without this, delayed acknowledgements add 40 ms a reply.
    s.set_tcp_nodelay(true);
    // Runs on httplib's worker threads, several at once.
    auto isleyici = [this](const httplib::Request& req, httplib::Response& res) {
        Istek istek;
        istek.yontem = req.method;
        istek.yol = req.path;
        istek.hedef = req.target;
        istek.govde = req.body;
        for (const auto& [k, v] : req.headers)
            // httplib adds these itself; they are not what the client sent.
            if (!ayni_ad(k, "REMOTE_ADDR") && !ayni_ad(k, "REMOTE_PORT") && !ayni_ad(k, "LOCAL_ADDR") &&
                !ayni_ad(k, "LOCAL_PORT"))
                istek.basliklar.emplace_back(k, v);
        Cevap c = isle(istek);
        // The delay comes after isle() has released kilit_, so a slow reply does not hold up other
        // requests.
        if (c.gecikme.count() > 0 && !bekle(c.gecikme)) {
            res.status = 503;
            return;
        }
        res.status = c.durum;
        if (c.baglantiyi_kes) {
            // Only the size of the body counts here: the provider fails on its first call, so the
            // client is promised more bytes than it gets. The extra 1024 keeps the length above
            // zero for an empty body.
            res.set_content_provider(c.govde.size() + 1024, c.icerik_turu,
                                     [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return;
        }
        res.set_content(c.govde, c.icerik_turu);
    };
    // A route for another method, such as PUT, also needs the handler registered here.
    s.Get(".*", isleyici);
    s.Post(".*", isleyici);
}

DenemeSunucusu::~DenemeSunucusu()
{
    durdur();
}

int DenemeSunucusu::baslat(int port)
{
    // Already started: the port argument is ignored and the current port returned.
    if (is_parcacigi_.joinable())
        return port_;
    // Cleared for a start after durdur(), otherwise every delayed reply would end at once in a
    // 503.
    duruyor_ = false;
    httplib::Server& s = ic_->sunucu;
    port_ = port == 0 ? s.bind_to_any_port("127.0.0.1") : (s.bind_to_port("127.0.0.1", port) ? port : -1);
    if (port_ <= 0) {
        port_ = -1;
        return -1;
    }
    is_parcacigi_ = std::thread([&s] { s.listen_after_bind(); });
    // A stop asked for before the thread began listening would be missed, and the thread never joined.
    while (!s.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return port_;
}

void DenemeSunucusu::durdur()
{
    {
        // Setting the flag under the lock keeps bekle() from missing the wake-up between testing
        // the flag and going to sleep.
        std::lock_guard<std::mutex> k(bekleme_kilidi_);
        duruyor_ = true;
    }
    // Waiters are woken before the join, since the listening thread ends only when its workers
    // have finished; otherwise a long delay would hold up the stop.
    bekleme_.notify_all();
    if (is_parcacigi_.joinable()) {
        ic_->sunucu.stop();
        is_parcacigi_.join();
    }
}

std::string DenemeSunucusu::adres() const
{
    return "http://127.0.0.1:" + std::to_string(port_);
}

bool DenemeSunucusu::bekle(std::chrono::milliseconds sure)
{
    std::unique_lock<std::mutex> k(bekleme_kilidi_);
    // wait_for returns the predicate's value, true when stopping, hence the negation.
    return !bekleme_.wait_for(k, sure, [this] { return duruyor_.load(); });
}

Cevap DenemeSunucusu::isle(Istek& istek)
{
    // Held while the route handler runs. The mutex is not recursive, so a handler that calls back
    // into gunluk(), sirala() or another locking method would deadlock.
    std::lock_guard<std::mutex> k(kilit_);
    // Logged before routing, so the copy in the log has no parametreler.
    gunluk_.push_back(istek);
    if (std::optional<Cevap> c = senaryo_.al(istek.yontem, istek.yol))
        return std::move(*c);
    if (std::optional<Cevap> c = yonlendirici_.yonlendir(istek))
        return std::move(*c);
    return Cevap::hata(404, "not_found");
}

void DenemeSunucusu::yonlendir(std::function<void(Yonlendirici&)> degisiklik)
{
    std::lock_guard<std::mutex> k(kilit_);
    // The callback runs with kilit_ held and must not call the server's locking methods; the same
    // goes for kilitli().
    degisiklik(yonlendirici_);
}

void DenemeSunucusu::kilitli(const std::function<void()>& is)
{
    std::lock_guard<std::mutex> k(kilit_);
    is();
}

void DenemeSunucusu::sirala(const std::string& yontem, const std::string& yol, Cevap cevap)
{
    std::lock_guard<std::mutex> k(kilit_);
    senaryo_.sirala(yontem, yol, std::move(cevap));
}

std::vector<Istek> DenemeSunucusu::gunluk() const
{
    std::lock_guard<std::mutex> k(kilit_);
    // Returns a copy, so the caller can read it while new requests arrive.
    return gunluk_;
}

std::size_t DenemeSunucusu::istek_sayisi() const
{
    std::lock_guard<std::mutex> k(kilit_);
    return gunluk_.size();
}

std::size_t DenemeSunucusu::istek_sayisi(const std::string& yontem, const std::string& yol) const
{
    std::lock_guard<std::mutex> k(kilit_);
    return static_cast<std::size_t>(std::count_if(
        gunluk_.begin(), gunluk_.end(), [&](const Istek& i) { return i.yontem == yontem && i.yol == yol; }));
}

void DenemeSunucusu::gunlugu_temizle()
{
    std::lock_guard<std::mutex> k(kilit_);
    // Queued replies and routes stay; only the log and the counts drawn from it start again.
    gunluk_.clear();
}

} // namespace deneme_sunucusu
