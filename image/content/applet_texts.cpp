// The settings applets' texts in every language, and the names of the languages.
#include "content/language_tables.h"

namespace image {

namespace {

// Columns: English, German, French, Spanish, Russian, Italian, Portuguese, Dutch, Turkish,
// Japanese, traditional Chinese, simplified Chinese.
constexpr AppletText kTexts[] = {
    // Navigation picker: path label, auto-run label, title, third label.
    {4, {u"Navigator application path:", u"Pfad des Navigationsprogramms:",
         u"Chemin du logiciel de navigation :", u"Ruta del programa de navegación:",
         u"Путь к программе навигации:", u"Percorso del navigatore:",
         u"Caminho do programa de navegação:", u"Pad van het navigatieprogramma:",
         u"Navigasyon programı yolu:", u"ナビアプリのパス:", u"導航程式路徑：", u"导航程序路径："}},
    {5, {u"Auto run navigator application", u"Navigationsprogramm automatisch starten",
         u"Lancer la navigation au démarrage", u"Iniciar la navegación automáticamente",
         u"Автозапуск программы навигации", u"Avvia il navigatore automaticamente",
         u"Iniciar a navegação automaticamente", u"Navigatieprogramma automatisch starten",
         u"Navigasyonu otomatik başlat", u"ナビアプリを自動起動", u"自動執行導航程式",
         u"自动运行导航程序"}},
    {6, {u"NaviSetting", u"Navi-Einstellung", u"Réglages GPS", u"Ajustes navegador",
         u"Настр. навигации", u"Imp. navigatore", u"Def. navegação", u"Navi-instellingen",
         u"Navi ayarları", u"ナビ設定", u"導航設定", u"导航设置"}},
    {7, {u"(starts with the main menu)", u"(startet mit dem Hauptmenü)",
         u"(démarre avec le menu principal)", u"(se inicia con el menú principal)",
         u"(запускается с главным меню)", u"(si avvia con il menu principale)",
         u"(inicia com o menu principal)", u"(start met het hoofdmenu)",
         u"(ana menüyle birlikte başlar)", u"(メインメニューと同時に起動)",
         u"（隨主選單一併啟動）", u"（随主界面一起启动）"}},
    // Device information: title.
    {49, {u"System", u"System", u"Système", u"Sistema", u"Система", u"Sistema", u"Sistema",
          u"Systeem", u"Sistem", u"システム", u"系統", u"系统"}},
    // Usual settings: language label, title, volume, mute, key-click labels.
    {68, {u"Language", u"Sprache", u"Langue", u"Idioma", u"Язык", u"Lingua", u"Idioma", u"Taal",
          u"Dil", u"言語", u"語言", u"语言"}},
    {100, {u"Usual setup", u"Allgemeine Einstellungen", u"Réglages usuels", u"Ajustes comunes",
           u"Основные настройки", u"Impostazioni generali", u"Definições gerais",
           u"Algemene instellingen", u"Genel ayarlar", u"基本設定", u"常用設定", u"常用设置"}},
    {101, {u"Volume", u"Lautstärke", u"Volume", u"Volumen", u"Громкость", u"Volume", u"Volume",
           u"Volume", u"Ses", u"音量", u"音量", u"音量"}},
    {102, {u"Mute", u"Stumm", u"Muet", u"Silencio", u"Без звука", u"Muto", u"Sem som",
           u"Dempen", u"Sessiz", u"ミュート", u"靜音", u"静音"}},
    {105, {u"Key click", u"Tastenklick", u"Clic des touches", u"Clic de teclas", u"Звук клавиш",
           u"Clic dei tasti", u"Clique das teclas", u"Toetsklik", u"Tuş sesi", u"キー音",
           u"按鍵音", u"按键音"}},
    // Usual settings: key-click level 2 and level 1.
    {113, {u"High", u"Hoch", u"Fort", u"Alto", u"Громко", u"Alto", u"Alto", u"Hoog", u"Yüksek",
           u"大", u"高", u"高"}},
    {114, {u"Low", u"Niedrig", u"Faible", u"Bajo", u"Тихо", u"Basso", u"Baixo", u"Laag",
           u"Düşük", u"小", u"低", u"低"}},
    // Device information: row labels and the reset button.
    {481, {u"Product ID:", u"Produkt-ID:", u"ID produit :", u"ID de producto:", u"ID продукта:",
           u"ID prodotto:", u"ID do produto:", u"Product-ID:", u"Ürün kimliği:", u"製品ID:",
           u"產品ID：", u"产品ID："}},
    {482, {u"System Version:", u"Systemversion:", u"Version système :", u"Versión del sistema:",
           u"Версия системы:", u"Versione di sistema:", u"Versão do sistema:",
           u"Systeemversie:", u"Sistem sürümü:", u"システムバージョン:", u"系統版本：",
           u"系统版本："}},
    {483, {u"Serial NO:", u"Seriennummer:", u"N° de série :", u"N.º de serie:",
           u"Серийный номер:", u"Numero di serie:", u"N.º de série:", u"Serienummer:",
           u"Seri no:", u"シリアル番号:", u"序號：", u"序列号："}},
    {486, {u"Reset Default", u"Werkseinstellungen", u"Réinitialiser", u"Restablecer",
           u"Сброс настроек", u"Ripristina", u"Repor predefinições", u"Fabrieksinstellingen",
           u"Varsayılana sıfırla", u"初期設定に戻す", u"恢復預設值", u"恢复默认设置"}},
};

// Each language in its own name, at the id the usual settings applet shows it by.
constexpr LanguageName kNames[] = {
    {1, u"English"},   {2, u"Deutsch"},    {3, u"Français"},   {4, u"Español"},
    {5, u"Русский"},   {6, u"Italiano"},   {7, u"Português"},  {8, u"Nederlands"},
    {10, u"Türkçe"},   {13, u"日本語"},    {14, u"繁體中文"},  {15, u"简体中文"},
};

}  // namespace

// A view of the table above, not a copy; the array has static storage, so the view stays valid for
// the whole run. Rows are found by text id, because the ids have gaps, such as from 7 to 49, and
// do not match row positions. Within a row only the position tells the language: in the row of id
// 113, position 1 is the German "Hoch" and position 11 the simplified Chinese text. A text
// inserted or left out in the middle would therefore shift the languages behind it, so a new
// language needs its text at the same position in every row.
const std::span<const AppletText> kAppletTexts(kTexts);
// The names stand in the same order as the text columns, but their ids are not the column number
// plus one throughout. That holds up to Dutch, column 7 with id 8; Turkish is column 8 with id 10,
// and Japanese is column 9 with id 13. Code that goes from an id to a column has to find the entry
// and use its position. A const at namespace scope is private to its source file unless declared
// extern before, so both definitions rely on the included header to be visible elsewhere.
const std::span<const LanguageName> kLanguageNames(kNames);

}  // namespace image
