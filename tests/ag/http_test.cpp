// The engine's HTTP transfers: several in flight on one thread, requests that cannot start, and a waiting
// frame destroyed before its reply.
#include "ag_ortami.hpp"

#include "motor/node.hpp"

namespace {

using namespace ag_test;

class Http : public AgOrtami
{
protected:
    motor::HttpRequest istek(const std::string& yol)
    {
        motor::HttpRequest r;
        r.url = sunucu_.adres() + yol;
        return r;
    }
    motor::Task<void> al(motor::HttpRequest r, std::vector<std::string>* sira, std::string ad)
    {
        motor::HttpResponse c = co_await motor::http_request(&agac_, std::move(r));
        EXPECT_TRUE(c.arrived()) << ad;
        sira->push_back(ad + ":" + std::to_string(c.status) + ":" + c.body);
    }
    static motor::Task<void> yolla(motor::SceneTree* agac, motor::HttpRequest r, motor::HttpResponse* sonuc,
                                   bool* bitti)
    {
        *sonuc = co_await motor::http_request(agac, std::move(r));
        *bitti = true;
    }
};

TEST_F(Http, RepliesResumeTheirOwnWaitersInTheOrderTheyArrive)
{
    Cevap yavas = Cevap::ham(200, "y");
    yavas.gecikme = std::chrono::milliseconds(300);
    sunucu_.sirala("GET", "/yavas", yavas);
    sunucu_.sirala("GET", "/hizli", Cevap::ham(404, "h"));
    std::vector<std::string> sira;
    motor::Task<void> a = al(istek("/yavas"), &sira, "a");
    motor::Task<void> b = al(istek("/hizli"), &sira, "b");
    EXPECT_EQ(agac_.service<motor::HttpService>().in_flight(), 2u);
    ASSERT_TRUE(kareleri_calistir(agac_, [&] { return a.done() && b.done(); }));
    EXPECT_EQ(sira, (std::vector<std::string>{"b:404:h", "a:200:y"}));
    EXPECT_EQ(agac_.service<motor::HttpService>().in_flight(), 0u);
}

TEST_F(Http, ARequestThatCannotStartFailsWithoutSuspendingOrSending)
{
    struct Satir
    {
        const char* ad;
        motor::HttpRequest r;
    };
    motor::HttpRequest yontem = istek("/a");
    yontem.method = "DELETE";
    motor::HttpRequest baslik = istek("/a");
    baslik.headers = {"X-A: 1\r\nX-B: 2"};
    motor::HttpRequest bos;
    for (const Satir& s : {Satir{"yöntem", yontem}, Satir{"başlık", baslik}, Satir{"adres yok", bos}}) {
        motor::HttpResponse c;
        c.failure = motor::HttpFailure::none;
        bool bitti = false;
        motor::Task<void> t = yolla(&agac_, s.r, &c, &bitti);
        EXPECT_TRUE(t.done()) << s.ad;
        EXPECT_EQ(c.failure, motor::HttpFailure::not_started) << s.ad;
    }
    motor::HttpResponse agacsiz;
    bool bitti = false;
    motor::Task<void> t = yolla(nullptr, istek("/a"), &agacsiz, &bitti);
    EXPECT_TRUE(bitti);
    EXPECT_EQ(agacsiz.failure, motor::HttpFailure::not_started);
    EXPECT_EQ(sunucu_.istek_sayisi(), 0u);
}

TEST_F(Http, AFreedOwnerCancelsItsTransferAndIsNeverResumed)
{
    Cevap yavas = Cevap::ham(200, "y");
    yavas.gecikme = std::chrono::milliseconds(200);
    sunucu_.sirala("GET", "/yavas", yavas);
    motor::Node* sahip = agac_.add_root_child(std::make_unique<motor::Node>("Sahip"));
    bool devam_etti = false;
    motor::HttpResponse c;
    motor::spawn(sahip, yolla(&agac_, istek("/yavas"), &c, &devam_etti));
    agac_.process_frame(0.0);
    EXPECT_EQ(agac_.service<motor::HttpService>().in_flight(), 1u);
    sahip->free();
    EXPECT_EQ(agac_.service<motor::HttpService>().in_flight(), 0u);
    kareleri_calistir(
        agac_, [] { return false; }, 0.5);
    EXPECT_FALSE(devam_etti);
}

} // namespace
