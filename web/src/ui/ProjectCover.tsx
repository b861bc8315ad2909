import { useEffect, useRef, useState, type HTMLAttributes } from "react";
import { coverUrlOf } from "../api/shared";
import { getProject } from "../api/endpoints/projects";
import { projectFromDetail } from "../api/mappers";
import type { WorkspaceProject } from "../api/models";
import { projectCovers, rememberedCovers } from "./coverCache";
import { RecentMap } from "./recentMap";
import { httpsUrl } from "./safeUrl";
import "./studioParts.css";

export interface ProjectCoverProps extends HTMLAttributes<HTMLDivElement> {
  project: WorkspaceProject;
  /** False: show only what is known already, never read the project's detail. */
  loadRemote?: boolean;
  /**
   * True: a picture not drawn before in this page waits for the frame after this cover's first
   * paint, so a list's first frame does not wait on its pictures' loads and decoding.
   */
  pictureAfterPaint?: boolean;
}

/** Picture addresses drawn lately in this page: drawn again, they cost no new load. */
const drawnPictures = new RecentMap<string, true>(rememberedCovers);

/** False until two frames after the first render when `wait`, so the first one has painted. */
function useFirstPaintPassed(wait: boolean): boolean {
  const [passed, setPassed] = useState(!wait);
  useEffect(() => {
    if (passed) return undefined;
    let frame = requestAnimationFrame(() => {
      frame = requestAnimationFrame(() => setPassed(true));
    });
    return () => cancelAnimationFrame(frame);
  }, [passed]);
  return passed;
}

/** Covers start loading this far outside the visible area, so they are there when scrolled to. */
const LOAD_MARGIN = "240px";

async function readCover(remoteId: number): Promise<string | null> {
  return coverUrlOf(projectFromDetail(await getProject(remoteId)));
}

/** A CSS url() of a checked https address; the parser already encoded quotes and blanks. */
function cssUrl(address: string): string {
  return `url("${address.replace(/\\/g, "%5C")}")`;
}

/**
 * A project's cover: its own picture when the project knows one, else one read from its detail
 * once it comes near the visible area. The page-wide cache keyed by the project's remote id means
 * each project is read at most once, however many covers show it and however often it re-renders.
 */
export function ProjectCover({
  project,
  className,
  style,
  loadRemote = true,
  pictureAfterPaint = false,
  children,
  ...rest
}: ProjectCoverProps) {
  const element = useRef<HTMLDivElement>(null);
  const own = coverUrlOf(project);
  const remoteId = project.remoteId;
  const [read, setRead] = useState<{ remoteId: number; url: string | null } | null>(null);

  useEffect(() => {
    if (own && remoteId != null) projectCovers.remember(remoteId, own);
  }, [own, remoteId]);

  const known = remoteId != null ? projectCovers.known(remoteId) : undefined;
  const needsRead = loadRemote && !own && remoteId != null && known === undefined;

  useEffect(() => {
    if (!needsRead || remoteId == null) return undefined;
    let active = true;
    const load = () =>
      void projectCovers.load(remoteId, readCover).then((url) => {
        if (active) setRead({ remoteId, url });
      });
    const target = element.current;
    if (!target || typeof IntersectionObserver === "undefined") {
      load();
      return () => {
        active = false;
      };
    }
    const observer = new IntersectionObserver(
      (entries) => {
        if (!entries.some((entry) => entry.isIntersecting)) return;
        observer.disconnect();
        load();
      },
      { rootMargin: LOAD_MARGIN },
    );
    observer.observe(target);
    return () => {
      active = false;
      observer.disconnect();
    };
  }, [needsRead, remoteId]);

  const fromRead = read && read.remoteId === remoteId ? read.url : null;
  const painted = useFirstPaintPassed(pictureAfterPaint);
  const found = httpsUrl(own ?? known ?? fromRead);
  const address = found && (painted || drawnPictures.has(found)) ? found : null;

  useEffect(() => {
    if (address) drawnPictures.set(address, true);
  }, [address]);

  const classes = [className, `cover-${project.cover}`, address && "has-media"]
    .filter(Boolean)
    .join(" ");
  const background = address
    ? { backgroundImage: `${cssUrl(address)}, url("/default-project-cover.webp")` }
    : undefined;
  return (
    <div ref={element} {...rest} className={classes} style={{ ...style, ...background }}>
      {children}
    </div>
  );
}
