import { errorText } from "./errors";

// Whether the service is being reached, from the outcome of every request: a screen must not
// claim a connection while requests fail, and reads waiting out a back-off try again as soon as
// anything gets through.

type Listener = () => void;

/** Native failures of a request that never got the service's own answer. */
const unreachableFailures = ["SORVANTA_NETWORK_ERROR", "SORVANTA_SERVICE_UNAVAILABLE"];
/** Gateway replies: something in between answered, not the service. */
const gatewayStatuses = [502, 503, 504];

let failuresInRow = 0;
const reachListeners = new Set<Listener>();
const answerListeners = new Set<Listener>();

const notify = (listeners: Set<Listener>) => {
  for (const listener of [...listeners]) listener();
};

function setFailures(count: number) {
  const wasUnreachable = isServiceUnreachable();
  failuresInRow = count;
  if (wasUnreachable !== isServiceUnreachable()) notify(reachListeners);
}

/** From the second request in a row that did not reach it until the next answer. */
export function isServiceUnreachable(): boolean {
  return failuresInRow >= 2;
}

/** The service answered a request (any reply but a gateway's). */
export function noteServiceAnswered(): void {
  setFailures(0);
  notify(answerListeners);
}

/** A request did not reach the service: a cut connection, a time-out, a gateway's fault. */
export function noteServiceUnreached(): void {
  setFailures(failuresInRow + 1);
}

/**
 * Records what became of a request: its reply, or its failure. A reply asking to be tried again
 * later (408, 429, any other 5xx) shows the service is reached but wakes nothing: two failing
 * reads would otherwise wake each other without end.
 */
export function noteRequestOutcome(outcome: { reply: unknown } | { failure: unknown }): void {
  if ("reply" in outcome) {
    const found = (outcome.reply as { status?: unknown } | null)?.status;
    const status = typeof found === "number" ? found : 0;
    if (gatewayStatuses.includes(status)) noteServiceUnreached();
    else if (status === 408 || status === 429 || status >= 500) setFailures(0);
    else noteServiceAnswered();
  } else if (isUnreachedFailure(outcome.failure)) {
    noteServiceUnreached();
  }
}

/** A failure that never got the service's own answer: a cut connection or a gateway's page. */
export function isUnreachedFailure(failure: unknown): boolean {
  return unreachableFailures.includes(errorText(failure).trim());
}

/** Called when the service becomes unreachable or reachable again; answers the unsubscribe. */
export function onServiceReachChange(listener: Listener): () => void {
  reachListeners.add(listener);
  return () => reachListeners.delete(listener);
}

/** Called on every answer of the service; answers the unsubscribe. */
export function onServiceAnswered(listener: Listener): () => void {
  answerListeners.add(listener);
  return () => answerListeners.delete(listener);
}
