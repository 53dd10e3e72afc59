; EXPECT: unsat
; EXPECT: "done"
; EXPECT: unsat
; EXPECT: ((= k #x09))
; EXPECT: sat
; EXPECT: (
; EXPECT:   (m #b00001001)
; EXPECT:   (k #b00001000)
; EXPECT:   (((_ extract 3 0) m) #b1001)
; EXPECT: )
; Every kind of command in one script; nothing after exit runs.
(set-logic QF_BV)
(set-option :produce-models true)
(set-option :produce-unsat-assumptions true)
(define-sort W () (_ BitVec 8))
(declare-const m W)
(declare-fun k () W)
(define-fun nine () W (bvmul #x03 #x03))
(assert (! (= m nine) :named n9))
(assert (let ((t m) (m k)) (bvugt t m)))
(push 1)
(assert (= k m))
(check-sat)
(pop 1)
(echo "done")
(check-sat-assuming ((= k #x09)))
(get-unsat-assumptions)
(check-sat-assuming ((= k #x08)))
(get-value (m k ((_ extract 3 0) m)))
(exit)
(check-sat)
