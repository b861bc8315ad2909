import { defineTexts } from "../texts";

// An address the desktop could not open: said in a readable place, with the address to copy.
export default defineTexts({
  en: {
    address: {
      notOpened:
        "No browser could be opened for this address. Copy it and open it in a browser yourself.",
      missing: "This build has no address for this page.",
      label: "Address",
      copy: "Copy address",
      copied: "Copied",
    },
  },
  Hans: {
    address: {
      notOpened: "无法用浏览器打开此地址。请复制地址，自行在浏览器中打开。",
      missing: "此版本没有这个页面的地址。",
      label: "地址",
      copy: "复制地址",
      copied: "已复制",
    },
  },
  Hant: {
    address: {
      notOpened: "無法用瀏覽器開啟此網址。請複製網址，自行在瀏覽器中開啟。",
      missing: "此版本沒有這個頁面的網址。",
      label: "網址",
      copy: "複製網址",
      copied: "已複製",
    },
  },
  ja: {
    address: {
      notOpened:
        "このアドレスをブラウザーで開けませんでした。コピーしてブラウザーで開いてください。",
      missing: "このビルドにはこのページのアドレスがありません。",
      label: "アドレス",
      copy: "アドレスをコピー",
      copied: "コピーしました",
    },
  },
  ko: {
    address: {
      notOpened: "이 주소를 브라우저로 열 수 없습니다. 복사해서 브라우저에서 직접 여세요.",
      missing: "이 빌드에는 이 페이지의 주소가 없습니다.",
      label: "주소",
      copy: "주소 복사",
      copied: "복사됨",
    },
  },
  es: {
    address: {
      notOpened:
        "No se pudo abrir un navegador con esta dirección. Cópiala y ábrela tú en un navegador.",
      missing: "Esta versión no tiene la dirección de esta página.",
      label: "Dirección",
      copy: "Copiar dirección",
      copied: "Copiada",
    },
  },
  th: {
    address: {
      notOpened: "เปิดที่อยู่นี้ด้วยเบราว์เซอร์ไม่ได้ คัดลอกแล้วเปิดในเบราว์เซอร์ด้วยตัวเอง",
      missing: "รุ่นนี้ไม่มีที่อยู่ของหน้านี้",
      label: "ที่อยู่",
      copy: "คัดลอกที่อยู่",
      copied: "คัดลอกแล้ว",
    },
  },
  id: {
    address: {
      notOpened:
        "Browser tidak dapat dibuka untuk alamat ini. Salin alamatnya dan buka sendiri di browser.",
      missing: "Build ini tidak memiliki alamat untuk halaman ini.",
      label: "Alamat",
      copy: "Salin alamat",
      copied: "Tersalin",
    },
  },
  pt: {
    address: {
      notOpened:
        "Não foi possível abrir um navegador com este endereço. Copie-o e abra-o você mesmo em um navegador.",
      missing: "Esta versão não tem o endereço desta página.",
      label: "Endereço",
      copy: "Copiar endereço",
      copied: "Copiado",
    },
  },
  de: {
    address: {
      notOpened:
        "Für diese Adresse ließ sich kein Browser öffnen. Kopiere sie und öffne sie selbst in einem Browser.",
      missing: "Dieser Build hat keine Adresse für diese Seite.",
      label: "Adresse",
      copy: "Adresse kopieren",
      copied: "Kopiert",
    },
  },
  fr: {
    address: {
      notOpened:
        "Aucun navigateur n’a pu ouvrir cette adresse. Copiez-la et ouvrez-la vous-même dans un navigateur.",
      missing: "Cette version n’a pas d’adresse pour cette page.",
      label: "Adresse",
      copy: "Copier l’adresse",
      copied: "Copiée",
    },
  },
});
