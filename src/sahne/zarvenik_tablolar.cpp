// The unit encyclopedia's sentences and the lookups over the battle scene's data tables.
#include "sahne/zarvenik_tablolar.hpp"

namespace oyun {

// Each names the unit's role and its special rule with the rule's numbers.
const std::array<BirlikOzelligi, 37> BIRLIK_ANSIKLOPEDISI_OZELLIKLERI = {{
    // osmanli
    {"azap", "Osmanlı ordusunun ucuz ön saf yayası; üç yıldızda her beşinci turunda 15 can yeniler."},
    {"okcu",
     "Osmanlı ordusunun menzilli okçusu; üç yıldızda her dördüncü turunda aynı hedefe ikinci bir ok atar."},
    {"akinci",
     "Osmanlı ordusunun hızlı atlısı; yıldızına göre 2 ya da 3 hücre öteye bir kez ilk atlı saldırısını "
     "yapar."},
    {"tokatci",
     "Osmanlı ordusunun ağır vuruşlu yayası; her yedinci turunda yıldızına göre canı 200, 300 ya da 400 "
     "ve altındaki hedefi tek tokatla öldürür, daha güçlüsünün canının dörtte üçünü alır."},
    {"atli_okcu",
     "Osmanlı ordusunun atlı okçusu; her üçüncü turunda hangi şeritte olursa olsun menzilindeki en "
     "yakın 3 düşmana ok yağdırır."},
    // ork
    {"ork_milisi",
     "Ork ordusunun vurulunca karşı saldırıyla yanıt veren ucuz askeri; üç yıldızda her dördüncü "
     "turunda önündeki iki hücreye alan vuruşu yapar."},
    {"ork_okcu",
     "Ork ordusunun karşı saldırı gücü de olan okçusu; üç yıldızda her üçüncü turunun sonunda hasarı "
     "kalıcı olarak 1 artar."},
    {"zirhli_ork",
     "Ork ordusunun koruyucu komutanı; arkasındaki dostlarına gelen vuruşları üstüne alır ve her "
     "altıncı turunda aldığı hasar kadar iyileşir."},
    {"atli_ork", "Ork ordusunun atlı komutanı; her dördüncü turunda art arda üç kez saldırır."},
    {"tecrubeli_ork",
     "Ork ordusunun tecrübeli komutanı; her dördüncü turunda kendi tarafındaki bütün askerlerin "
     "hasarını kalıcı olarak 5 artırır."},
    // elf
    {"mizrakli_elf",
     "Elf ordusunun mızraklı ön saf askeri; hareketi 2 ya da daha fazla olan hedeflere beş kat "
     "hasar verir."},
    {"okcu_elf",
     "Elf ordusunun okçusu; yüzde 20 olasılıkla 2,5 kat kritik vuruş yapar ve her kritik vuruşla çift "
     "vuruş şansı büyür."},
    {"yasli_agac",
     "Elf ordusunun dayanıklı ağaç komutanı; menzilinde düşman varken yerinden kıpırdamaz ve her "
     "üçüncü turunda menzilindeki en uzak iki düşmana taş fırlatır."},
    {"elf_aurasi",
     "Sahaya çıkmayan ve savaş başına bir kez alınan aura; yıldızına göre tarafındaki her askeri her "
     "tur 5, 10 ya da 20 can iyileştirir, iki ve üç yıldızda 5 ya da 10 zırh verir, üç yıldızda "
     "menzilli vuruşları savuşturur."},
    {"karanlik_elf",
     "Elf ordusunun karanlık komutanı; okçu elf gibi yüzde 20 olasılıkla 2,5 kat kritik vuruş yapar "
     "ve kritik vuruşlarıyla çift vuruş şansını büyütür."},
    // nekromans
    {"iskelet_savasci",
     "Nekromans ordusunun iskelet savaşçısı; menzilli saldırılardan ham hasarın yalnızca onda "
     "birini alır."},
    {"iskelet_okcu",
     "Nekromans ordusunun iskelet okçusu; savaşta ölen her asker tarafına bir ölüm yükü kazandırır "
     "ve bu yükler bütün düşmanlara ölüm yağmuru olarak iner."},
    {"olu_saman",
     "Nekromans ordusunun şaman komutanı; her turunda şeridindeki en zayıf dostuna can, en az vuran "
     "dostuna hasar kazandırır."},
    {"ruh_emici",
     "Nekromans ordusunun ruh emici komutanı; her turunda şeridindeki diğer bütün askerlerden can emip "
     "iyileşir ve en yakın düşmana vurur."},
    {"dehset_lordu",
     "Nekromans ordusunun lordu; her onuncu turunda bütün düşmanlara dehşet salar ve dehşete düşen "
     "askerler kendi taraflarına saldırır."},
    // iblis
    {"kor_iblisi", "İblis ordusunun ön saf askeri; verdiği net hasarın dörtte biri kadar can çalar."},
    {"kan_pencesi",
     "İblis ordusunun pençeli askeri; bir düşmanı öldürdüğünde yıldızına göre en yüksek canının "
     "yüzde 10, 15 ya da 20'si kadar iyileşir."},
    {"kul_aticisi",
     "İblis ordusunun kül atıcı komutanı; vurduğu düşmanı üç kademede büyüyen ve atıcı ölene dek "
     "süren kül yanığıyla yakar."},
    {"gunah_tasiyicisi",
     "İblis ordusunun günah taşıyan komutanı; savaş alanında herhangi bir asker öldükçe canı "
     "ve hasarı büyür."},
    {"azap_lordu",
     "İblis ordusunun lordu; her beşinci turunda tarafındaki bütün iblislere hasar ve can kazandırır."},
    // kizilkan
    {"kizilkan_azap",
     "Birinci hikâyenin bossu; sıradan saldırısıyla her öldürdüğünde arkasına bir okçu çağırır."},
    {"kizilkan_okcu",
     "İkinci hikâyenin bossu; her dördüncü hamlesinde bütün düşmanlara 10 hasarlık ok yağmuru "
     "yağdırır."},
    {"kizilkan_akinci", "Üçüncü hikâyenin bossu; ilk atlı saldırısından sonra iki şeride birden vurur ve her "
                        "sekizinci hamlesinde bütün düşmanlara 15 hasar verip onları iki tur korkutur."},
    {"kizilkan_tokatci",
     "Dördüncü hikâyenin bossu; her yedinci hamlesinde canı 600 ve altındaki hedefi öldürür, "
     "daha güçlüsünün canının yüzde 80'ini alır."},
    {"kizilkan_atli_okcu", "Beşinci hikâyenin bossu; her yedinci hamlesinde en yakın 5 düşmana vurur ve sağ "
                           "kalanların hareketini bir tur kilitler."},
    // boss
    {"kizilkan_kobra_yilani",
     "Portalın önünden kıpırdamayan yılan bossu; yakınındaki en yakın askeri vurur, her "
     "yedinci özel turunda küçük kobralar çağırır, her onuncusunda zehir salgını yayar."},
    {"kucuk_kobra", "Kobra yılanının çağırdığı küçük yılan; ölünce çevresindeki düşmanları zehirler."},
    {"kizilkan_aslan",
     "Dört şeritte birden gelen aslan sürüsü; düşmanın yedinin katı olan her turunda kükrer ve "
     "avladığı askeri öldürünce iyileşir."},
    {"kizilkan_domuz",
     "Dört şeritte birden gelen domuz sürüsü; her beşinci hamlesinde aldığı hasarı biriktirip "
     "saldırganlarına geri yansıtır."},
    {"kizilkan_goril",
     "Üç şeride birden vuran goril bossu; her öldürdüğünde arkasına küçük bir maymun çağırır."},
    {"kucuk_maymun", "Gorilin her öldürdüğü askerin ardından gelen, özel gücü olmayan küçük maymundur."},
    {"kizilkan_karinca",
     "Her şeritten en fazla 15 tane gelen karınca kolonisi; ölen her karınca şeridindeki diğer "
     "karıncaların hasarını 4 artırır."},
}};

const Ordu* asi_ordusu_bul(std::string_view anahtar)
{
    for (const Ordu& o : ASI_KOMUTAN_ORDULARI) {
        if (o.anahtar == anahtar)
            return &o;
    }
    return nullptr;
}

const Ordu* irk_ordusu_bul(std::string_view irk)
{
    for (const Ordu& o : IRK_ASKER_LISTESI) {
        if (o.anahtar == irk)
            return &o;
    }
    return nullptr;
}

std::string_view asi_irk_adi(std::string_view anahtar)
{
    for (const AnahtarAdi& a : ASI_IRK_ADLARI) {
        if (a.anahtar == anahtar)
            return a.ad;
    }
    return {};
}

std::span<const std::string_view> ansiklopedi_kategorisi(std::string_view kategori)
{
    for (const AnsiklopediKategorisi& k : BIRLIK_ANSIKLOPEDISI_KATEGORILERI) {
        if (k.kategori == kategori)
            return k.birlikler;
    }
    return {};
}

std::string_view birlik_ansiklopedisi_ozelligi(std::string_view birlik)
{
    for (const BirlikOzelligi& b : BIRLIK_ANSIKLOPEDISI_OZELLIKLERI) {
        if (b.birlik == birlik)
            return b.ozellik;
    }
    return {};
}

} // namespace oyun
