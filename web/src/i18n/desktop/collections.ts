import { defineTexts } from "../texts";

// The collection library's signed-out invitation.
export default defineTexts({
  en: {
    qrLogin: {
      description: "Sign in to sync your projects, clips and collections across devices.",
    },
  },
  Hans: { qrLogin: { description: "登录后即可在各设备间同步你的项目、短片和合集。" } },
  Hant: { qrLogin: { description: "登入後即可在各裝置間同步你的專案、短片和合集。" } },
  ja: {
    qrLogin: {
      description:
        "サインインすると、プロジェクト・クリップ・コレクションをデバイス間で同期できます。",
    },
  },
  ko: {
    qrLogin: {
      description: "로그인하면 프로젝트, 클립, 컬렉션을 여러 기기에서 동기화할 수 있습니다.",
    },
  },
  es: {
    qrLogin: {
      description:
        "Inicia sesión para sincronizar tus proyectos, clips y colecciones entre dispositivos.",
    },
  },
  th: { qrLogin: { description: "ลงชื่อเข้าใช้เพื่อซิงค์โปรเจกต์ คลิป และคอลเลกชันของคุณในทุกอุปกรณ์" } },
  id: {
    qrLogin: {
      description: "Masuk untuk menyinkronkan proyek, klip, dan koleksi Anda di semua perangkat.",
    },
  },
  pt: {
    qrLogin: {
      description: "Entre para sincronizar seus projetos, clipes e coleções entre dispositivos.",
    },
  },
  de: {
    qrLogin: {
      description:
        "Melde dich an, um deine Projekte, Clips und Sammlungen geräteübergreifend zu synchronisieren.",
    },
  },
  fr: {
    qrLogin: {
      description:
        "Connectez-vous pour synchroniser vos projets, clips et collections sur tous vos appareils.",
    },
  },
});
