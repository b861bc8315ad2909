import { defineTexts } from "../texts";

// The line a followed read shows while the service cannot be reached and it keeps trying.
export default defineTexts({
  en: { follow: { reconnecting: "Connection lost. Reconnecting…" } },
  Hans: { follow: { reconnecting: "连接已中断，正在重新连接…" } },
  Hant: { follow: { reconnecting: "連線已中斷，正在重新連線…" } },
  ja: { follow: { reconnecting: "接続が切れました。再接続しています…" } },
  ko: { follow: { reconnecting: "연결이 끊겼습니다. 다시 연결하는 중…" } },
  es: { follow: { reconnecting: "Se perdió la conexión. Reconectando…" } },
  th: { follow: { reconnecting: "การเชื่อมต่อขาดหาย กำลังเชื่อมต่อใหม่…" } },
  id: { follow: { reconnecting: "Koneksi terputus. Menyambungkan kembali…" } },
  pt: { follow: { reconnecting: "Conexão perdida. Reconectando…" } },
  de: { follow: { reconnecting: "Verbindung unterbrochen. Neuer Verbindungsversuch…" } },
  fr: { follow: { reconnecting: "Connexion perdue. Reconnexion…" } },
});
